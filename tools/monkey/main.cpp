// Plays the game roughly and at random, and fails on any crash, engine error or soft lock. See docs/driver.md.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "drive/temporary_folder.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) try {
    std::string size = "1024x768";
    unsigned seed = 1;
    double minutes = 10;
    CLI::App flags{"Plays Velmoranth roughly and at random."};
    flags.add_option("--size", size, "The window's size, WxH");
    flags.add_option("--seed", seed, "The same seed gives the same run");
    const CLI::Option* minutesFlag = flags.add_option("--minutes", minutes, "Of game time, at most a day");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    }
    // Less, or not a number at all, would play nothing and pass; a run too long to end would never say how it went. A
    // day of game time is far beyond the longest runs worth making.
    constexpr int kMinutesInADay = 24 * 60;
    if (!(minutes > 0 && minutes <= kMinutesInADay)) {
        throw std::invalid_argument(
            "--minutes: " + minutesFlag->results().at(0) +
            (minutes > 0 ? " is more than a day, " + std::to_string(kMinutesInADay) : std::string(" is not above 0")));
    }

    // Said before anything can go wrong. A run that fails leaves without tidying up, so the folder is still there.
    const game::TemporaryFolder evidence;
    const std::filesystem::path& folder = evidence.path();
    for (const char* run : {"first", "replay"}) {
        std::filesystem::create_directory(folder / run);
        std::ofstream(folder / run / "progress.json") << game::Monkey::saveFor(seed);
    }
    std::cout << "Seed " << seed << ". If it fails, replay it with: velmoranth-drive --seed " << seed << " --size "
              << size << " --data-dir " << (folder / "replay").string() << " < " << (folder / "commands").string()
              << std::endl;

    game::Driver driver({.size = engine::parseWindowSize(size), .seed = seed, .dataFolder = folder / "first"});
    // Drawing is slow, but must get its share of odd moments. A few frames in a row let still pictures be copied.
    driver.aroundFrame = [&driver, frames = 0](const std::function<void()>& frame) mutable {
        frame();
        if (++frames % 211 < 4) driver.engine().present();
    };
    std::ofstream log(folder / "commands");
    game::Monkey monkey(driver, seed, log);
    try {
        monkey.play(minutes * 60);
    } catch (const std::exception& error) {
        std::cout << "Seed " << seed << " failed: " << error.what() << std::endl;
        std::_Exit(1);
    }

    std::cout << "Seed " << seed << " passed. Seconds in each scene:";
    for (const auto& [scene, seconds] : monkey.secondsInScene())
        std::cout << ' ' << scene << '=' << std::lround(seconds);
    std::cout << "\nSounds heard:";
    for (const std::string& sound : monkey.soundsHeard())
        std::cout << ' ' << std::filesystem::path(sound).stem().string();
    std::cout << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velmoranth-monkey: " << error.what() << '\n';
    return 1;
}
