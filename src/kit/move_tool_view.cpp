/*
 * Moves a paged tool bar: a swipe turns the pages, and a handle slides the bar open or shut.
 * `currentPage_` says which page should show, and `initPage` brings the strip "tool" there, so a
 * change of page reaches the screen through it. `ToolView` gets each touch first, and paging works
 * with the click node it leaves.
 */
#include "kit/move_tool_view.h"

#include "frame/layers.h"

namespace game {

void MoveToolView::onEnter() {
    ToolView::onEnter();
    setDropType(TOOL_DROP_PULL);
}

void MoveToolView::setUpPages(int pages) {
    setMaxPage(pages);
    setPaged(pages > 0);
    initPage(false);
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    upPressed_ = false;
    if (ToolView::onTouchBegan(touch)) return true;
    Node* handle = ui().find("up");
    setClickNode(firstHit({handle, ui().find("bg")}, touch.location));
    // With no handle in the layout, a touch that hits nothing would otherwise match null with
    // null.
    upPressed_ = handle && getClickNode() == handle;
    return getClickNode() != nullptr;
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    const bool wasDragging = !getClickNode();
    ToolView::onTouchMoved(touch);
    if (!paged_ || upPressed_ || wasDragging) return;
    // The click node has gone during this move, so the touch now drags a tool and the strip
    // returns to its page.
    if (!getClickNode()) return initPage(true);

    Node& pages = ui().at("tool");
    pages.stopActions();  // A slide that is still running would fight the finger.
    // At layout scale 0.5, a finger 100 to the right puts the strip 200 past its page's place.
    pages.setX((touch.location.x - touchStart().x) / ui().scaleX() - pages.at(numbered("tool", currentPage_)).x());
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    ToolView::onTouchEnded(touch);
    if (getClickNode() && getClickNode()->name() == "up") return setToolEnable(!barOpen_);

    const float swipe = touch.location.x - touchStart().x;
    const int wanted = currentPage_ + (swipe > 0 ? -1 : 1);
    // In a window 700 wide a swipe must exceed 100. After a shorter or refused one the page stays,
    // and `initPage` slides the strip back.
    if (std::abs(swipe) > windowSize().width / 7 && mayEnter(wanted)) currentPage_ = wanted;
    initPage(true);
}

void MoveToolView::turnPage(int step) {
    if (!paged_ || !mayEnter(currentPage_ + step)) return;
    currentPage_ += step;
    initPage(true);
}

void MoveToolView::initPage(bool quick) {
    if (!paged_) return;
    Node& pages = ui().at("tool");
    pages.stopActions();
    // Four pages start three design widths to the left and take 1.6 seconds to reach the current
    // one.
    if (!quick) pages.setX(pagePlace(maxPage_).x);
    pages.run(moveTo(quick ? 0.2f : static_cast<float>(maxPage_) * 0.4f, pagePlace(currentPage_)));
    showDots();
    if (std::exchange(lastPage_, currentPage_) != currentPage_) decodePage();
}

void MoveToolView::showDots() {
    if (!pageDots_) pageDots_ = ui().addNew<Node>();
    pageDots_->removeChildren();
    for (int page = 1; page <= maxPage_; ++page) {
        auto& dot = pageDots_->addNew<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png");
        // Three pages give -1, 0 and 1, hence dots 1.5 dot widths apart about the middle.
        const float fromMiddle = static_cast<float>(2 * page - 1 - maxPage_) / 2;
        dot.setPosition(Vec2{kDesignSize.width / 2, 0} + dot.size().at(1.5f * fromMiddle, 0.5f));
    }
}

float MoveToolView::restingTopOver(float left, float right) const {
    // The answer is never below 0, even where nothing stands in the range.
    float top = 0;
    const Affine layout = ui().localTransform();
    const auto reach = [&](const Node& part) {
        const Rect box = layout.apply(part.boundingBox());
        if (box.right > left && box.left < right) top = std::max(top, box.top);
    };
    for (const Node* part : ui().children()) {
        if (part->name() != "tool") reach(*part);
    }
    // A page that shows lies where "tool" lies on the layout, so its children stand there as in its own space.
    for (const Node* page : ui().at("tool").children()) {
        for (const Node* part : page->children()) reach(*part);
    }
    return top;
}

void MoveToolView::setToolEnable(bool open) {
    constexpr float kClosedY = -300;
    // Asking for the present state moves nothing and tells nobody; `setBarOpen` changes the flag
    // compared here.
    if (std::exchange(barOpen_, open) == open) return;
    const auto steer = [this](const char* name, const auto& action) {
        if (Node* part = ui().find(name)) {
            part->stopActions();
            part->run(action(*part));
        }
    };
    const auto slide = [open](const Node& part) { return moveTo(1, {part.x(), open ? 0 : kClosedY}); };
    steer("bg", slide);
    steer("tool", slide);
    steer("up", [open](const Node&) { return rotateTo(0.2f, open ? 180 : 0); });
    // Sent as the slide starts, a second before it ends.
    MainLayer::getInstance().notifyView(open ? kBarOpened : kBarClosed);
}

}  // namespace game
