#pragma once

#include "kit/tool_view.h"

namespace game {

/// The bar that scenes derive from. Its pages "tool1", "tool2", ... lie a design width apart and follow a swipe; its
/// layout may have a background "bg" to swipe on, and a handle "up" that slides it out of the way.
class MoveToolView : public ToolView {
public:
    /// Shows the current page: straight there if `quick`, otherwise with a sweep back from the last page.
    void initPage(bool quick);
    /// Opens or closes the bar, and tells the scene with `kBarOpened` or `kBarClosed`.
    void setToolEnable(bool open);
    /// Changes what the handle will do next, without moving anything.
    void setBarOpen(bool open) { barOpen_ = open; }

    /// How high the bar reaches between `left` and `right`, on whichever page shows, in its parent's space as it rests.
    float restingTopOver(float left, float right) const;

    /// An unpaged bar neither follows swipes nor shows dots.
    void setPaged(bool paged) { paged_ = paged; }
    /// A page that no swipe may enter; 0 for none.
    void setBlockedPage(int page) { blockedPage_ = page; }
    int getMaxPage() const { return maxPage_; }
    void setMaxPage(int pages) { maxPage_ = pages; }
    /// From 1.
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    int getLastPage() const { return lastPage_; }
    void setLastPage(int page) { lastPage_ = page; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// The current page has changed.
    virtual void decodePage() {}
    void onEnter() override;

    /// For `onRun`, once the layout is loaded: the bar has this many pages, or with 0 does not page at all.
    void setUpPages(int pages);
    /// Slides to the next page (1) or the one before (-1), if a swipe could go there.
    void turnPage(int step);
    /// Where "tool" lies when it shows that page.
    static Vec2 pagePlace(int page) { return {static_cast<float>(1 - page) * kDesignSize.width, 0}; }

private:
    void showDots();
    bool mayEnter(int page) const { return page >= 1 && page <= maxPage_ && page != blockedPage_; }

    Weak<Node> pageDots_;
    int blockedPage_ = 0;
    int maxPage_ = 0;
    int currentPage_ = 1;
    int lastPage_ = 1;
    bool paged_ = true;
    bool barOpen_ = true;
    bool upPressed_ = false;
};

}  // namespace game
