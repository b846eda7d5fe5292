#pragma once

#include "frame/base_view.h"

namespace game {

/// The map: five places that fade in one after another, each the way into one kind of play.
class MapView : public BaseView {
public:
    static Ref<MapView> create() { return engine::create<MapView>(); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // For a map with a flag, a walking figure and fountains. The present layout has none of them.

    /// Zooms in on a place and goes there.
    void onSeleteScene(Node& place);
    /// Plants the flag on the current place.
    void addCurrentMap();
    /// Starts the fountains, and puts the figure on the room entered last.
    void enterMap();
    void moveNode(int room);
    static void node_jumpForever(Node& figure);
    void changeFlag() {}

private:
    void onRun() override;
    /// Once updates are switched on, makes a random place pulse every two seconds.
    void update(float seconds) override;

    float pulseTimer_ = 0;
    int room_ = 0;
};

}  // namespace game
