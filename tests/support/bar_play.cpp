/*
 * Finds bars and list icons in the running scene's tree and works them by touch. A list has to be
 * opened before tapIcon is called, which throws if the icon is not showing and otherwise swipes
 * until its centre lies inside the list's visible area.
 */
#include "support/bar_play.h"

#include "engine/ui/table_view.h"
#include "kit/drop_view.h"

namespace game {
namespace {

constexpr double kListSlideSeconds = 0.7;

// Climbs from the node itself to the nearest T; there must be one on the way up.
template <class T>
const T& enclosing(const Node& node) {
    const auto* found = dynamic_cast<const T*>(&node);
    return found ? *found : enclosing<T>(*node.parent());
}

}  // namespace

bool isReady(const std::string& path) {
    const Node& bar = enclosing<DropView>(PlayTest::node(path));
    return bar.isShown() && bar.isTouchEnabled() && bar.position() == Vec2{};
}

ListIconView* shownIcon(int category, int item) {
    ListIconView* found = nullptr;
    director().scene()->walk([&](Node& node) {
        auto* icon = dynamic_cast<ListIconView*>(&node);
        if (icon && icon->isShown() && icon->getIconStyle() == category && icon->getIconNum() == item) found = icon;
    });
    return found;
}

Rect listArea(const ListIconView& icon) {
    return enclosing<TableView>(icon).worldBox();
}

void openList(PlayTest& play, const std::string& button, int category) {
    play.wait(kListSlideSeconds);  // A list that is on its way out must be gone first.
    // Item 1 stands for the whole list: if it is shown, a tap on the button is not needed.
    if (shownIcon(category, 1)) return;
    play.tap(button);
    play.wait(kListSlideSeconds);
}

void tapIcon(PlayTest& play, int category, int item) {
    const ListIconView* icon = shownIcon(category, item);
    if (!icon) throw std::runtime_error(numbered("the list shows no item ", item));
    const Rect view = listArea(*icon);

    for (int swipes = 0; !view.contains(play.centerOf(*icon)); ++swipes) {
        if (swipes == 20) throw std::runtime_error(numbered("the list does not scroll to item ", item));
        const Vec2 way = view.center() - play.centerOf(*icon);
        // The swipe has a fixed length, 0.45 of the longer side, however far the icon is: in a
        // list 400 high it is 180, towards the centre.
        const Vec2 end = view.center() + way * (0.45f * std::max(view.size().width, view.size().height) / way.length());
        play.driver().down(view.center());
        play.slide(view.center(), end);
        play.wait(0.3);  // A finger that has come to rest leaves the list where it is.
        play.driver().up(end);
        play.wait(0.5);
    }
    play.tap(*icon);
}

}  // namespace game
