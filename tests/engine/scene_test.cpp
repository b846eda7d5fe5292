/*
 * Checks how nodes are placed, removed and found by input in a running engine. The input tests
 * call the director's input dispatcher directly, or queue SDL events for the engine to turn into
 * touches. Small node classes append what they hear to one string, so a single comparison shows
 * who was called, in which order, and who was left out.
 */
#include <SDL.h>

#include "engine/ui/menu.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Nodes = EngineTest;
using Touches = EngineTest;

TEST_F(Nodes, ChildrenCountFromTheParentsCornerAndTurnClockwise) {
    Node& parent = scene().addNew<Node>();
    parent.setSize({100, 40});
    parent.setAnchor({0.5f, 0.5f});
    parent.setPosition({200, 100});
    parent.setScale(2);
    Node& child = parent.addNew<Node>();
    child.setPosition({100, 20});
    EXPECT_THAT(child.worldPosition(), IsNear({300, 100}));

    // The child is 50 to the right of the anchor point (50, 20), which scale 2 makes 100 to the
    // right of (200, 100). With y pointing up, a clockwise quarter turn puts it 100 below. The
    // turn also swaps the sides of the box, so its width is now 40 * 2 = 80.
    parent.setRotation(90);
    EXPECT_THAT(child.worldPosition(), IsNear({200, 0}));
    EXPECT_THAT(child.toParent({200, 0}), IsNear({100, 20}));
    EXPECT_NEAR(parent.boundingBox().size().width, 80, 0.01);

    // A scale of 0 has no inverse, so toLocal cannot simply divide by it; both ways of testing a
    // hit must still answer no.
    parent.setScale(0);
    EXPECT_FALSE(parent.boundingBox().contains({200, 100}));
    EXPECT_FALSE(Rect::from({}, parent.size()).contains(parent.toLocal({200, 100})));
}

TEST_F(Nodes, ARemovedNodeLastsTheFrameAndThenItsHandlesReadNull) {
    // Weak handles keep nothing alive, so they show when the nodes are really destroyed. The Ref
    // makes kept outlive its parent, whose end must clear the parent pointer.
    const Weak<Node> parent = scene().addNew<Node>();
    const Weak<Node> child = parent->addNew<Node>();
    const Ref<Node> kept = create<Node>();
    parent->add(kept);

    parent->removeFromParent();
    ASSERT_TRUE(child);
    EXPECT_FALSE(child->isRunning());
    step();
    EXPECT_FALSE(child);
    EXPECT_EQ(kept->parent(), nullptr);
}

/// Notes what it hears in a shared log.
class Listener : public Node {
public:
    Listener(std::string& log, char letter, bool claims, int priority) : log_(log), letter_(letter), claims_(claims) {
        listenForTouches(priority);
    }
    bool onTouchBegan(const Touch&) override {
        log_ += letter_;
        return claims_;
    }
    void onTouchMoved(const Touch&) override { log_ += "-moved"; }
    void onTouchEnded(const Touch&) override { log_ += "-ended"; }

private:
    std::string& log_;
    char letter_;
    bool claims_;
};

// Priorities below 0 go in rising order, -4 before -1; listeners with 0 follow the drawing order
// from the front. 'c' was added after 'e' and lies over it, 'd' lies over its parent 'e', and 'f'
// at -1 lies under it. Being invisible does not silence 'd'. 'f' claims the touch, so 'x' never
// hears it.
TEST_F(Touches, FixedPrioritiesComeFirstThenTheSceneFromFrontToBack) {
    std::string log;
    scene().addNew<Listener>(log, 'b', false, -1);
    scene().addNew<Listener>(log, 'a', false, -4);
    Node& parent = scene().addNew<Listener>(log, 'e', false, 0);
    parent.add(create<Listener>(log, 'f', true, 0), -1);
    parent.addNew<Listener>(log, 'd', false, 0).setVisible(false);
    scene().addNew<Listener>(log, 'c', false, 0);
    scene().add(create<Listener>(log, 'x', true, 0), -1);

    director().input().touchBegan({});
    EXPECT_EQ(log, "abcdef");
}

TEST_F(Touches, AClaimedTouchEndsEvenIfItsListenerIsDisabledAndASecondFingerIsIgnored) {
    std::string log;
    Node& listener = scene().addNew<Listener>(log, 'a', true, 0);
    InputDispatcher& input = director().input();
    input.touchBegan({});
    input.touchBegan({5, 5});
    // A claimed touch still belongs to the listener after this, so the move is delivered. A new
    // touch is not: the log has a single 'a', although touchBegan is called three times.
    listener.setTouchEnabled(false);
    input.touchMoved({1, 1});
    input.touchCancelled();
    input.touchBegan({});
    input.touchEnded({});
    EXPECT_EQ(log, "a-moved-ended");
}

TEST_F(Touches, TheLeftButtonIsTheFingerAndLosingTheFocusCancelsItsTouch) {
    /// Notes where the touch began and how it ended.
    class Recorder : public Node {
    public:
        explicit Recorder(std::string& log) : log_(log) { listenForTouches(); }
        bool onTouchBegan(const Touch& touch) override {
            log_ += "began at " + std::to_string(std::lround(touch.location.x)) + "," +
                    std::to_string(std::lround(touch.location.y));
            return true;
        }
        void onTouchEnded(const Touch&) override { log_ += ", ended"; }
        void onTouchCancelled(const Touch&) override { log_ += ", cancelled"; }

    private:
        std::string& log_;
    };
    std::string log;
    scene().addNew<Recorder>(log);

    // SDL_PushEvent copies the event into the queue and answers 1 when it was added, so the local
    // copy may end with the call.
    const auto push = [](SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); };
    const auto button = [&](Uint32 type, Uint8 mouseButton, int x, int y) {
        push(SDL_Event{.button = {.type = type, .button = mouseButton, .x = x, .y = y}});
    };
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10);
    // SDL counts y from the top and the game from the foot: in a window 300 high, 50 becomes 250.
    // The right button before it must leave no mark, nor may the release that follows the lost
    // focus.
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50);
    push(SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 50);
    push(SDL_Event{.type = SDL_QUIT});
    playQueuedEvents();
    EXPECT_EQ(log, "began at 100,250, cancelled");
}

TEST_F(Touches, AKeyReachesOnlyNodesStillInTheScene) {
    /// Hears the back key, and may first take another node out of the scene.
    class KeyListener : public Node {
    public:
        KeyListener(std::string& log, char letter) : log_(log), letter_(letter) {}
        bool onKeyReleased(Key) override {
            log_ += letter_;
            // The removed node lives until the frame ends, so the dispatcher could still reach it;
            // it has to notice that the node has left the scene. Returning false leaves the key
            // unclaimed, so claiming is not what keeps 'b' silent.
            if (Node* gone = removes.get()) gone->removeFromParent();
            return false;
        }
        Weak<Node> removes;

    private:
        std::string& log_;
        char letter_;
    };
    std::string log;
    KeyListener& back = scene().addNew<KeyListener>(log, 'b');
    scene().addNew<KeyListener>(log, 'f').removes = back;
    director().input().keyReleased(Key::Back);
    EXPECT_EQ(log, "f");
}

TEST_F(Touches, AMenuActivatesTheShownItemThatTheFingerLiftsFrom) {
    const std::string picture = plainPicture("red.png", 40, kRed);
    int taps = 0;
    Menu& menu = scene().addNew<Menu>();
    menu.setPosition({100, 100});
    menu.addNew<MenuItem>(picture, [&] { taps += 1; });
    // The hidden item lies on the shown one and adds 100, so the sum tells the items apart: 1
    // means one tap on the shown item, from the lift at (110, 110), and none from (200, 200).
    menu.addNew<MenuItem>(picture, [&] { taps += 100; }).setVisible(false);

    for (const Vec2 lift : {Vec2{110, 110}, Vec2{200, 200}}) {
        director().input().touchBegan({100, 100});
        director().input().touchEnded(lift);
    }
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace game
