// Turns the sources in art/ into the files that the game asks for. docs/art-guide.md describes the recipes.

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "bake/ledger.h"
#include "bake/recipes.h"

namespace {

/// Answers the errors; the other jobs go on, so that one build shows every bad source.
std::vector<std::string> bakeInParallel(std::vector<bake::Job>& jobs, bake::Ledger& ledger) {
    std::vector<std::string> errors;
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    const auto work = [&] {
        // The atomic counter gives each index to one worker only, and a worker fetches its next
        // job when it is free, so a long job does not hold up the rest.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                bake::run(jobs[i]);
                // Baking runs unlocked; the lock covers just the shared ledger. Recording stays
                // inside the try, so an asset claimed twice is reported as this job's error.
                const std::lock_guard lock(mutex);
                ledger.record(jobs[i]);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                errors.emplace_back(error.what());
            }
        }
    };
    // hardware_concurrency may answer 0 when it cannot tell.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
    // Destroying a jthread joins it, so the errors are complete before they are returned.
    workers.clear();
    return errors;
}

}  // namespace

int main(int argc, char** argv) try {
    namespace fs = std::filesystem;
    if (argc != 4) throw std::runtime_error("usage: velmoranth-bake ART_FOLDER ASSET_FOLDER LEDGER_FILE");
    // Made absolute before the working folder changes below, after which a relative argument would
    // point elsewhere.
    const fs::path assetFolder = fs::absolute(argv[2]);
    bake::Ledger ledger(fs::absolute(argv[3]), assetFolder);
    fs::create_directories(assetFolder);
    fs::current_path(argv[1]);

    std::vector<bake::Job> jobs = bake::findJobs(assetFolder);
    const size_t recipes = jobs.size();
    std::erase_if(jobs, [&](const bake::Job& job) { return ledger.keepIfFresh(job); });
    const std::vector<std::string> errors = bakeInParallel(jobs, ledger);
    // Saved even if some recipes failed, so that the successful ones need not be baked again.
    ledger.close();

    for (const std::string& error : errors) std::cerr << "error: " << error << '\n';
    // With 10 recipes, 7 of them fresh and 1 failing, 3 jobs remain and this says "Baked 2 of 10".
    std::cout << "Baked " << jobs.size() - errors.size() << " of " << recipes << " recipes\n";
    return errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
