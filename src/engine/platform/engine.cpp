#include "engine/platform/engine.h"

#include <malloc.h>

#include "engine/audio/audio.h"
#include "engine/platform/frame_loop.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

Engine::Parts* running = nullptr;

Engine::Parts& parts() {
    if (!running) throw std::logic_error("the engine is not running");
    return *running;
}

/// Pictures come and go by the megabyte, and fresh pages from the system cost more than decoding into them. So pictures
/// live in the ordinary heap, which reserves its addresses in advance and never gives any back. Large pages would make
/// that cheaper still, but each is wholly resident however little of it is used: they cost the title 13 MiB. The
/// threads that unpack pictures share that heap too: a heap of each one's own would keep all that it had ever held.
void prepareHeapForPictures() {
    constexpr int kMebibyte = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 * kMebibyte);
    mallopt(M_TOP_PAD, 256 * kMebibyte);
    mallopt(M_TRIM_THRESHOLD, -1);
}

std::filesystem::path saveIn(const EngineOptions& options) {
    return options.dataFolder / "progress.json";
}

}  // namespace

struct Engine::Parts {
    Parts(const EngineOptions& options, const Application& application)
        : saveLock(saveIn(options)),
          files(options.assetFolder),
          window(application, options.size, options.display),
          settings(saveIn(options)),
          renderer(window.handle(), window.gameSize(), options.display != Display::Headless),
          director(window.gameSize()) {
        running = this;
    }
    ~Parts() { running = nullptr; }

    /// Taken first, so that a run refused the save opens no window, and let go last, once the settings are saved.
    SaveLock saveLock;
    Files files;
    Window window;
    Settings settings;
    Renderer renderer;
    TextureCache textures;
    /// Opened when first needed, so that the first picture does not wait for the sound system.
    std::optional<Audio> audio;
    Director director;
};

Engine::Engine(const EngineOptions& options, Application& application) : application_(application) {
    if (!std::filesystem::is_directory(options.assetFolder)) {
        throw std::runtime_error("there is no asset folder at " + options.assetFolder.string());
    }
    prepareHeapForPictures();
    parts_ = std::make_unique<Parts>(options, application);
    application.onLaunch();
}

Engine::~Engine() = default;

void Engine::run() {
    FrameLoop(parts_->window, application_, [this] { present(); }).run();
}

void Engine::present() {
    textures().refit();
    parts_->renderer.drawFrame([this] { parts_->director.draw(); });
    parts_->renderer.present();
}

Image Engine::screenshot() {
    const Size size = parts_->window.screenSize();
    const Ref<Texture> target = Texture::target(static_cast<int>(size.width), static_cast<int>(size.height));
    parts_->renderer.drawInto(*target, windowSize(), [this] {
        parts_->renderer.clearToBackdrop();
        parts_->director.draw();
    });
    return parts_->renderer.readBack(*target);
}

const Window& Engine::window() const {
    return parts_->window;
}

Files& files() {
    return parts().files;
}
Settings& settings() {
    return parts().settings;
}
Renderer& renderer() {
    return parts().renderer;
}
TextureCache& textures() {
    return parts().textures;
}
Director& director() {
    return parts().director;
}

Audio& audio() {
    std::optional<Audio>& opened = parts().audio;
    return opened ? *opened : opened.emplace();
}

}  // namespace engine
