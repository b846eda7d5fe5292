#pragma once

#include "frame/base_view.h"

namespace game {

/// The bottom layer: holds the current scene's view, and answers the back key.
class MainLayer : public Layer, public Singleton<MainLayer> {
public:
    void addUINode(const Ref<BaseView>& view);
    /// The current scene's view; null between scenes.
    BaseView* getUINode() const;
    void setUINode(BaseView* view) { uiNode_ = view; }
    /// Sends `callback(code)` to the current view, if there is one.
    void notifyView(int code) const;

    bool onKeyReleased(Key key) override;

private:
    Weak<BaseView> uiNode_;
};

/// The popup layer: the level bar and the pop-ups that belong to no one scene.
class UiLayer : public BaseView, public Singleton<UiLayer> {
public:
    /// For a pop-up that needs the whole window to itself.
    void addHideBannerUI(const Ref<Node>& popup);
    void removeHideBannerUI(Node& popup);
};

/// The top layer: particles, guide hands, dragged copies and the curtain. Its space is the window's.
class EffectLayer : public Layer, public Singleton<EffectLayer> {
public:
    static constexpr int kDragCopyZ = 100;
    static constexpr int kHandZ = 101;
    static constexpr int kCurtainZ = 200;

    EffectLayer() { listenForTouches(kDragCopyPriority); }

    /// Nothing else can be touched until a dragged copy has flown home.
    bool onTouchBegan(const Touch&) override { return find("drop_view") != nullptr; }
};

}  // namespace game
