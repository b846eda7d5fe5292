// Plays the game without a window: one command a line on stdin, one line of JSON on stdout. See docs/driver.md.

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "engine/storage/files.h"

int main(int argc, char** argv) try {
    game::DriverOptions options;
    std::string size = "1024x768";

    CLI::App flags{"Plays Velmoranth without a window."};
    flags.add_option("--size", size, "The window's size, WxH");
    flags.add_option("--seed", options.seed, "The same seed and commands give the same run");
    const CLI::Option* dataFolder =
        flags.add_option("--data-dir", options.dataFolder, "Where progress is kept; by default it is thrown away");
    flags.add_option("--phone-language", options.phoneLanguage, "The phone's language, 1 to 13");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    }
    options.size = engine::parseWindowSize(size);
    // Only a folder of its own is thrown away, since a run that is killed leaves it behind.
    std::optional<game::TemporaryFolder> scratch;
    if (dataFolder->count() == 0) options.dataFolder = scratch.emplace().path();
    options.dataFolder = engine::absoluteFolder(options.dataFolder);

    game::Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) std::cout << driver.execute(line) << std::endl;
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velmoranth-drive: " << error.what() << '\n';
    return 1;
}
