// The launcher stands in for the phone, so its flags describe only the phone.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/app.h"
#include "engine/platform/engine.h"
#include "engine/platform/window.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "host/desktop/desktop_java_side.h"
#include "host/desktop/user_settings.h"

// The try block spans the whole function, so its handlers run after the locals, engine included,
// have been destroyed.
int main(int argc, char** argv) try {
    engine::EngineOptions options{.assetFolder = engine::assetFolderOf("velmoranth"),
                                  .dataFolder = game::userDataFolder()};
    std::string size = "1024x768";
    bool fullscreen = false;

    CLI::App flags{"Velmoranth: an aquarium, three ponds, a fish clinic and a mermaid, for one finger.", "velmoranth"};
    flags.add_option("--size", size, "The window's size (default 1024x768)")->type_name("WxH");
    flags.add_flag("--fullscreen", fullscreen,
                   "Fill the display; one turned upright shows the game in landscape, between bars");
    flags.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
    flags.set_version_flag("--version", "Velmoranth " VELMORANTH_VERSION);
    try {
        // CLI11 reports --help and --version as exceptions of type Success; exit prints their text
        // and gives 0. Bad flags are not Success, so they reach the general handler below and end
        // with 1.
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    }
    options.size = engine::parseWindowSize(size);
    options.display = fullscreen ? engine::Display::Fullscreen : engine::Display::Window;
    // Has to follow parsing, because --data-dir writes straight into this field, which holds the
    // default folder until then.
    options.dataFolder = engine::absoluteFolder(options.dataFolder);

    // The order matters: locals are destroyed in reverse, so the engine goes before the app it was
    // given, and the app before the phone.
    game::DesktopJavaSide phone;
    game::App app(phone);
    engine::Engine running(options, app);
    // Comes after the engine exists and before run(), which keeps this thread until the game ends.
    phone.onGameLaunched();
    running.run();
    return 0;
} catch (const engine::SaveInUse& error) {
    // Opened twice from a menu, the game has no terminal to say so in.
    std::cerr << "velmoranth: " << error.what() << '\n';
    engine::showMessageBox("Velmoranth",
                           "Velmoranth is already open, in another window.\n\n"
                           "Play on there, or close it first and start the game again.");
    return 1;
} catch (const std::exception& error) {
    std::cerr << "velmoranth: " << error.what() << '\n';
    return 1;
}
