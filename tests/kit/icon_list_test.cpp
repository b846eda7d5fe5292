/*
 * Taps, drags and locks the icons of a scrolling list and looks at which of them count as picked.
 * Each icon reports its number to its list, and the tests compare that record with the sounds, the
 * tick and the calls to the phone. Icons 2 and 4 start locked, so a tap on them goes to the reward
 * video instead. The setup waits for the list to slide in, as the taps aim at where the icons are
 * on the screen.
 */
#include "engine/audio/audio.h"
#include "frame/screen_manager.h"
#include "kit/list_view.h"
#include "services/level_bar.h"
#include "services/reader_manager.h"
#include "services/reward_video_manager.h"
#include "support/kit_test.h"

namespace game {
namespace {

class List;

// The override would hide the base's other onClick overloads, so they are brought back by name.
class Icon : public ListIconView {
    using ListIconView::onClick;
    void onClick() override;
};

class List : public ListView {
public:
    void fill() {
        icons = createIcons<Icon>({1, "ewq_yugang/ui/ewq_shazi_ui", "icon_ZhuangShi_shazi_KELVO", 8, kTickAtFoot});
        present(icons, LIST_VERTICAL);
    }

    Icons icons;
    /// The numbers of the icons picked, in order.
    std::vector<int> picked;

private:
    void onRun() override { addUI(ReaderManager::getNodeFromStudio("list.csb", ALIGN_RIGHT_TOP, SCALE_SMALL)); }
};

// The cast is to a reference, so an icon in some other kind of list throws instead of being lost.
void Icon::onClick() {
    dynamic_cast<List&>(*getListView()).picked.push_back(getIconNum());
}

class IconList : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Set before the scene opens, so that the list is laid out for this shape.
        options.size = kSixteenToNine;
        list = &openEmptyScene().addNew<List>();
        // Hidden before it is filled, so each test begins with a list that had to come back into
        // view.
        list->setListVisible(false);
        EXPECT_FALSE(list->isVisible());
        list->fill();
        wait(0.6);
    }
    // Icons are numbered from 1, the vector from 0.
    ListIconView& icon(int number) const { return *list->icons.at(number - 1); }
    bool hasBadge(int number) const { return icon(number).find("lock_rewardvideo") != nullptr; }

    const std::vector<int>& picked() const { return list->picked; }

    List* list = nullptr;
};

TEST_F(IconList, ScrollsWithoutPickingAndMovesTheSignToThePick) {
    tap(icon(1));
    const Vec2 start = centerOf(icon(3));
    drag(start, start + Vec2{0, 500});
    // The list may roll on after the finger lifts. The centre of icon 7 is worth taking only once
    // it rests.
    wait(3);
    tap(icon(7));
    EXPECT_THAT(picked(), ElementsAre(1, 7));
    EXPECT_THAT(nodes("list_yes"), ElementsAre(icon(7).find("list_yes")));
    EXPECT_THAT(sounds(), ElementsAre("doudou.mp3", "doudou.mp3"));

    list->setListVisible(false);
    // The list is on its way out and must not take this tap.
    tap(icon(7));
    wait(0.6);
    EXPECT_THAT(picked(), SizeIs(2));
    EXPECT_FALSE(list->isVisible());
    EXPECT_GE(node("quyu").worldBox().left, windowSize().width);
}

TEST_F(IconList, ATapOverTheListClosesTheLevelUpPopupOrTheFanAndPicksNothing) {
    level::current()->level_up();
    wait(1.2);
    // The popup takes the tap and closes, and icon 1 below it must not be picked.
    tap(icon(1));
    wait(0.6);
    EXPECT_THAT(nodes("level_up"), IsEmpty());

    tap("mainbtn_set_on");
    wait(0.5);
    // Empties the record, so that the check below sees only what the next tap plays.
    sounds();
    tap(icon(1));
    wait(0.5);
    EXPECT_FALSE(isShown("mainbtn_home"));
    EXPECT_THAT(picked(), IsEmpty());
    EXPECT_THAT(sounds(), IsEmpty());
    tap(icon(1));
    EXPECT_THAT(picked(), ElementsAre(1));
}

TEST_F(IconList, OnlyAVideoWatchedToTheEndOpensALockedIcon) {
    EXPECT_THAT(RewardVideoManager::getInstance().lockList, SizeIs(110));
    EXPECT_TRUE(hasBadge(2) && !hasBadge(1));
    tap(icon(2));
    // No video has been reported ready, so the tap on icon 2 brought up a dialog and the phone was
    // not asked.
    tap(icon(1));  // The "no video" dialog takes this.
    tap("ok");
    EXPECT_THAT(calls(), IsEmpty());

    // The order matters: the first ending gives no reward and has to leave icon 2 locked for the
    // second round, whose ending opens it.
    for (const char* ending : {"onRewardVideoClose", "onRewardVideoCloseComplete"}) {
        EXPECT_TRUE(hasBadge(2));
        driver().java("onRewardVideoSuccess");
        tap(icon(2));
        tap(icon(1));  // And the spinner this.
        // One call for two taps, as the second did not reach icon 1. The music stays silent until
        // the video closes.
        EXPECT_THAT(calls(), ElementsAre("showRewardVideo"));
        EXPECT_EQ(audio().musicVolume(), 0);
        driver().java(ending);
        wait(0.3);
        EXPECT_EQ(audio().musicVolume(), 1);
    }
    EXPECT_TRUE(!hasBadge(2) && hasBadge(4));
    tap(icon(2));
    EXPECT_THAT(picked(), ElementsAre(2));
}

TEST_F(IconList, AWatchedVideoOpensItsItemEvenIfTheIconHasGone) {
    driver().java("onRewardVideoSuccess");
    tap(icon(2));
    // Takes the place of the icon that goes with its scene. Having the same name and number is
    // enough to ask about the lock.
    const Ref<ListIconView> twin = create<ListIconView>();
    twin->setIconName(icon(2).getIconName());
    twin->setIconNum(2);
    ScreenManager::getInstance().changeScene(SCENE_MAP, true);
    waitForScene(SCENE_MAP);
    driver().java("onRewardVideoCloseComplete");
    wait(0.3);
    EXPECT_FALSE(RewardVideoManager::getInstance().getIconIsLock(*twin));
}

TEST_F(IconList, AnUnlockedIconCanBePulledOutWhenThatIsSwitchedOn) {
    list->setIsDroped(true);
    // Icon 1 is free and icon 2 locked, so only the first comes out. The pull goes sideways, where
    // the list does not scroll.
    for (const int number : {1, 2}) {
        const Vec2 start = centerOf(icon(number));
        driver().down(start);
        slide(start, start - Vec2{300, 0});
        EXPECT_EQ(isShown("drop_view"), number == 1);
        driver().up(start - Vec2{300, 0});
        wait(0.4);
        EXPECT_TRUE(icon(number).isVisible());
    }
    EXPECT_THAT(picked(), IsEmpty());
}

}  // namespace
}  // namespace game
