/*
 * Drags a copy of a node about and checks what the copy holds, how it looks on the way and what is
 * left afterwards. A small DropView passes its touches to the drag calls, so tests either use the
 * finger or call onDropBegin() and onDropEnd() themselves. The source has to be set before a drag
 * begins. When it ends, the copy lingers for a moment before it goes.
 */
#include "engine/render/render_texture.h"
#include "engine/scene/strokes.h"
#include "frame/screen_manager.h"
#include "kit/drop_view.h"
#include "support/kit_test.h"

namespace game {
namespace {

/// Hands whatever the finger touches to a drag of `source`.
class Tray : public DropView {
public:
    Node* source = nullptr;
    DragLook look;

    // The look is read when the finger goes down, so a test has to change it before that.
    bool onTouchBegan(const Touch& touch) override {
        setDropNode(source);
        onDropBegin(touch, look);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { onDropMove(touch); }
    void onTouchEnded(const Touch& touch) override { onDropEnd(touch); }
};

/// A plain node of 100 x 60 at (300, 200), with a shadow.
class DragCopies : public KitTest {
protected:
    // The shadow is a sibling of the source, not its child, and bears the same tag 7. The drag has
    // to find it from there and hide both.
    void SetUp() override {
        KitTest::SetUp();
        EmptyScene& view = openEmptyScene();
        tray = &view.addNew<Tray>();
        Node& shelf = view.addNew<Node>();
        source = &shelf.addNew<Node>();
        source->setName("source");
        source->setTag(7);
        source->setSize({100, 60});
        source->setPosition({300, 200});
        shadow = &shelf.addNew<Sprite>("clear.png");
        shadow->setName("yingzi");
        shadow->setTag(7);
        tray->source = source;
    }
    Sprite& copy() const { return node<Sprite>("drop_view"); }
    // The trail lies on the effect layer rather than under the copy, so it has to be counted
    // there. The cast gives null for other nodes.
    static long streaks() {
        return std::ranges::count_if(EffectLayer::getInstance().children(),
                                     [](const Node* child) { return dynamic_cast<const MotionStreak*>(child); });
    }

    Tray* tray = nullptr;
    Node* source = nullptr;
    Node* shadow = nullptr;
};

TEST_F(DragCopies, CopyTwoLevelsOfChildrenButNotWhatAPictureHolds) {
    // An order of 3 and being hidden are not a new node's defaults, so they show that the copy
    // takes them over.
    Node& child = source->add(create<Sprite>("clear.png"), 3);
    child.setName("child");
    child.setVisible(false);
    Node& grandchild = child.addNew<Sprite>("page_c.png");
    grandchild.setName("grandchild");
    grandchild.addNew<Sprite>("page_n.png").setName("deeper");
    // A RenderTexture directly under the source is copied, but its children are not, although they
    // are no deeper than the grandchild.
    auto& photo = source->addNew<RenderTexture>(Size{20, 20});
    photo.setName("photo");
    photo.addNew<Sprite>("page_c.png").setName("inside");

    driver().down({300, 200});
    slide({300, 200}, {500, 300});
    EXPECT_THAT(copy().position(), IsNear({500, 300}));
    EXPECT_EQ(copy().size(), (Size{100, 60}));
    EXPECT_FALSE(source->isVisible() || shadow->isVisible());
    const Node& copiedChild = node("drop_view/child");
    EXPECT_FALSE(copiedChild.isVisible());
    EXPECT_EQ(copiedChild.zOrder(), 3);
    // The grandchild is two levels down and is copied; "deeper" is on the third and is left out.
    EXPECT_THAT(nodes("drop_view/child/grandchild"), SizeIs(1));
    EXPECT_THAT(nodes("drop_view/child/grandchild/deeper"), IsEmpty());
    EXPECT_THAT(nodes("drop_view/photo"), SizeIs(1));
    EXPECT_THAT(nodes("drop_view/photo/inside"), IsEmpty());

    driver().up({500, 300});
    // The copy needs this time to finish, and then the source and its shadow are visible again.
    wait(0.3);
    EXPECT_THAT(nodes("drop_view"), IsEmpty());
    EXPECT_TRUE(source->isVisible() && shadow->isVisible());
}

TEST_F(DragCopies, APictureGrowsFromTheSourcesSizeAndAKeptSourceShowsThroughout) {
    const float s = ScreenManager::getScreenSmallScale();
    tray->look = {.image = "clear.png", .keepSource = true, .rotation = 10, .scale = 1.5f, .streak = true};
    // Hidden on purpose: with keepSource the drag must show the source, not just leave it as it
    // was.
    source->setVisible(false);
    tray->setDropNode(source);
    tray->onDropBegin({{300, 200}}, tray->look);
    const Size picture = copy().size();
    // The picture is squeezed to the source's 100 x 60 at first. A picture 200 wide would begin at
    // 100 / 200 = 0.5.
    EXPECT_FLOAT_EQ(copy().scaleX(), 100 / picture.width);
    EXPECT_FLOAT_EQ(copy().scaleY(), 60 / picture.height);
    // The turn begins 30 degrees beyond the wanted 10 and settles there within the half second
    // below.
    EXPECT_FLOAT_EQ(copy().rotation(), 40);
    EXPECT_TRUE(source->isVisible() && shadow->isVisible());
    EXPECT_EQ(streaks(), 1);

    wait(0.5);
    EXPECT_FLOAT_EQ(copy().scaleX(), 1.5f * s);
    EXPECT_FLOAT_EQ(copy().rotation(), 10);
    tray->onDropEnd({{300, 200}});
    // The trail goes at once, while the copy stays for up to 0.3 s more.
    EXPECT_EQ(streaks(), 0) << "the trail has outlived the drag";
    EXPECT_THAT(nodes("drop_view"), SizeIs(1));
    wait(0.3);
    EXPECT_THAT(nodes("drop_view"), IsEmpty());
    EXPECT_TRUE(source->isVisible());
}

}  // namespace
}  // namespace game
