/*
 * Finds the shown item under a touch among the menu's direct children, and activates it when the
 * finger lifts.
 */
#include "engine/ui/menu.h"

namespace engine {

void Menu::onTouchEnded(const Touch& touch) {
    if (const MenuItem* item = itemAt(touch.location)) item->activate();
}

const MenuItem* Menu::itemAt(Vec2 point) const {
    const MenuItem* frontmost = nullptr;
    for (const Node* child : children()) {
        const auto* item = dynamic_cast<const MenuItem*>(child);
        // Where items overlap, a later child replaces an earlier one.
        if (item && item->isShown() && Rect::from({}, item->size()).contains(item->toLocal(point))) frontmost = item;
    }
    return frontmost;
}

}  // namespace engine
