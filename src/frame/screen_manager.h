#pragma once

#include "frame/scenes.h"

namespace game {

/// Takes the player from scene to scene, and knows how the design space is scaled to the window.
class ScreenManager : public Singleton<ScreenManager> {
public:
    /// Behind the curtain the old scene goes at 0.3 s, the new one is built at 1.3 s and all is clear at 3 s.
    void changeScene(CURRENTSCENE scene, bool withCurtain);
    /// Builds the current scene: music, buttons, level bar, ads, view.
    void loadingCallBack();
    /// Names the new scene from the moment the curtain starts.
    CURRENTSCENE currentScene() const { return currentScene_; }

    /// The scale at which the design fits into the window.
    static float getScreenSmallScale(Size design = kDesignSize);
    /// The scale at which the design covers the window.
    static float getScreenBigScale(Size design = kDesignSize);
    static float getScreenFullScaleX(float width = kDesignSize.width);
    static float getScreenFullScaleY(float height = kDesignSize.height);

    /// A node's scale times that of all its ancestors.
    static float getScreenNodeScaleX(const Node& node);
    static float getScreenNodeScaleY(const Node& node);
    /// Whether all ancestors are visible; the node itself is not asked.
    static bool getScreenNodeVisible(const Node& node);

private:
    void drawCurtain();
    void showAds() const;

    CURRENTSCENE currentScene_ = SCENE_NONE;
};

/// The window's size in design units: at least the design size, and more in one direction.
Size visibleDesignSize();

/// A picture at the window's centre, enlarged evenly so that the design covers the window.
Ref<Sprite> coveringWindow(const std::string& picture, Size design = kDesignSize);
/// A picture pulled to exactly the window's size.
Ref<Sprite> stretchedOverWindow(const std::string& picture);

}  // namespace game
