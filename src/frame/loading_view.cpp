#include "frame/loading_view.h"

#include "frame/screen_manager.h"

namespace game {

void LoadingView::onEnter() {
    listenForTouches();
    Sprite& picture = add(coveringWindow("loader/loading.png"));
    // It is needed at a tap, when there is no time to load it.
    static PerRun<Ref<Texture>> kept;
    if (!*kept) *kept = picture.texture();
    picture.setOpacity(0);
    picture.run(fadeIn(0.5f));
}

void LoadingView::coverClearedScene() {
    // The logo and the curtain are one drawing, so the launch stays one picture from the logo into the curtain's tiles,
    // and any other scene gives way to the curtain rather than to an empty window. The curtain's own picture, which it
    // holds already, costs no memory, where the logo's would be a second one of the window's size.
    add(coveringWindow("loader/loading.png"), -1);
}

void LoadingView::onClear() {
    run(sequence(fadeOutTiles(1.5f, 8, 8), removeSelf()));
}

void LogoView::onRun() {
    add(coveringWindow("loader/logo.png"));
    run(after(0.5f, [] { ScreenManager::getInstance().changeScene(SCENE_HOME, true); }));
}

}  // namespace game
