// The launcher stands in for the phone, so its flags describe only the phone.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/app.h"
#include "engine/platform/engine.h"
#include "engine/storage/files.h"

namespace {

class AbsentJavaSide : public game::JavaSide {
    std::optional<std::string> callStatic(const std::string&, const std::string&) override { return std::nullopt; }
};

std::filesystem::path defaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "velmoranth";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/velmoranth";
}

}  // namespace

int main(int argc, char** argv) try {
    engine::EngineOptions options{.assetFolder = engine::assetFolderOf("velmoranth"),
                                  .dataFolder = defaultDataFolder()};
    std::string size = "1024x768";
    bool fullscreen = false;

    CLI::App flags{"Velmoranth: an aquarium, three ponds, a fish clinic and a mermaid, for one finger.", "velmoranth"};
    flags.add_option("--size", size, "The game's size (default 1024x768)")->type_name("WxH");
    flags.add_flag("--fullscreen", fullscreen, "Fill the display, in the display's own shape");
    flags.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR");
    flags.set_version_flag("--version", "Velmoranth " VELMORANTH_VERSION);
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return flags.exit(request);
    }
    options.size = engine::parseWindowSize(size);
    options.display = fullscreen ? engine::Display::Fullscreen : engine::Display::Window;
    options.dataFolder = std::filesystem::absolute(options.dataFolder);

    AbsentJavaSide phone;
    game::App app(phone);
    engine::Engine(options, app).run();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "velmoranth: " << error.what() << '\n';
    return 1;
}
