#pragma once

#include "kit/move_tool_view.h"
#include "tank/fish.h"

namespace game {

class KELVOYuGangView;

/// Six pages of cards, one for each species. A fish that has been caught and is not in the tank yet can be dragged
/// off its card into the water.
class KELVOAddYuScene : public MoveToolView {
public:
    /// The panel is a child of the hub.
    explicit KELVOAddYuScene(KELVOYuGangView& hub) : hub_(hub) {}
    static Ref<KELVOAddYuScene> create(KELVOYuGangView& hub) { return engine::create<KELVOAddYuScene>(hub); }

    /// Redraws every card from the game data.
    void refresh();
    /// Slides to the current page.
    void pageTo(int /*page*/) { initPage(true); }

    // A card is picked up at once, and only the arrows turn pages.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { onToolDropMoved(touch); }
    void onTouchEnded(const Touch& touch) override { onToolDropEnded(touch); }

private:
    void onRun() override;
    bool onToolDropBegan(const Touch& touch) override;
    void onToolDropMoved(const Touch& touch) override;
    void onToolDropEnded(const Touch& touch) override;

    bool hasPage(int page) const { return page >= 1 && page <= getMaxPage(); }
    void turnPage(Node& arrow, Node& otherArrow, int step);
    void close();
    void release(int species, Vec2 worldPoint);

    KELVOYuGangView& hub_;
};

}  // namespace game
