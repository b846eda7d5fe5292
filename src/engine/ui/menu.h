#pragma once

#include <functional>

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that does something when tapped, as the child of a `Menu`.
class MenuItem : public Sprite {
public:
    MenuItem() = default;
    MenuItem(const std::string& picture, std::function<void()> onTap) : Sprite(picture), onTap_(std::move(onTap)) {}

    void activate() const {
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

/// Claims a touch that begins on one of its shown items, and activates the item under the finger when it lifts.
class Menu : public Node {
public:
    Menu() { listenForTouches(); }

    bool onTouchBegan(const Touch& touch) override { return itemAt(touch.location) != nullptr; }
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch&) override {}

private:
    const MenuItem* itemAt(Vec2 point) const;
};

}  // namespace engine
