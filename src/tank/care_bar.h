#pragma once

#include "kit/move_tool_view.h"

namespace game {

/// The buttons of the care bar, by the number in their name.
enum class Care { Catch = 1, Feed, Decorate, Clean };

/// The hub's bar: a button for each kind of care, with a badge that blinks when that care is needed.
class KELVOYuGangToolView : public MoveToolView {
public:
    static Ref<KELVOYuGangToolView> create() { return engine::create<KELVOYuGangToolView>(); }

    /// A badge blinks for the rest of the visit.
    void showBadge(Care care);
    /// Starts the catch badge afresh, for the first sick fish that is added.
    void showBadgeForNewPatient();
    /// Undoes what a tap on the handle began: this bar leaves as a whole instead of folding away.
    void stayOpen();

private:
    void onRun() override;
    void onToolClick(const Touch& touch) override;

    Node& button(Care care) const { return ui().at(numbered("tool/tool1/ui", static_cast<int>(care))); }
    Node& badge(Care care) const { return button(care).at("red"); }
};

}  // namespace game
