/*
 * Plays the game with random taps, drags, waits and interruptions, and regularly checks that the
 * map still leads somewhere. Each action ends in send, which logs the command, has the driver
 * execute it and throws on any answer or engine error it does not expect. Game time advances there
 * too, and play uses it to decide when to leave a scene and when to stop. Choices come from one
 * seeded generator, so adding, removing or reordering a draw changes everything a given seed does
 * afterwards.
 */
#include "monkey/monkey.h"

#include "engine/base/errors.h"
#include "frame/button_layer.h"
#include "frame/layers.h"
#include "frame/screen_manager.h"

namespace game {
namespace {

CURRENTSCENE scene() {
    return ScreenManager::getInstance().currentScene();
}

bool isOnScreen(const Node& node) {
    // The centre decides: a node half outside the window still counts as long as its middle is
    // inside.
    return node.isShown() && !node.worldBox().isEmpty() &&
           Rect::from({}, windowSize()).contains(node.worldBox().center());
}

/// The frontmost node of one of those names that is on screen, or null.
const Node* frontmost(const std::set<std::string>& names, Node& below) {
    const Node* found = nullptr;
    below.walk([&](const Node& node) {
        // Later matches replace earlier ones, so the answer is the last one that walk visits.
        if (names.contains(node.name()) && isOnScreen(node)) found = &node;
    });
    return found;
}

bool isDragging() {
    return EffectLayer::getInstance().find("drop_view") != nullptr;
}

}  // namespace

std::string Monkey::saveFor(unsigned seed) {
    if (seed % 4 == 0) return "{}";
    // Seed 1 gives level 4, while seed 6 gives 14 + 6 = 20; the higher levels run from 14 to 30.
    std::string save = numbered(R"({"__exp": 0.9, "__level": )", seed % 4 == 1 ? 4 : 14 + static_cast<int>(seed % 17));
    for (int species = 1; species <= 30; ++species) {
        save += numbered(R"(, "yu_)", species, R"(": true)") + numbered(R"(, "yu_count)", species, R"(": 3)");
    }
    return save + "}";
}

void Monkey::play(double gameSeconds) {
    while (played_ < gameSeconds) {
        // Long visits get to the end of a scene's task, short ones leave it half done.
        const double leaveAt = played_ + upTo(onceIn(3) ? 400.0f : 60.0f);
        while (played_ < std::min(leaveAt, gameSeconds)) misbehave();
        const Node* next = frontmost({"mainbtn_next"}, ButtonLayer::getInstance());
        if (next && onceIn(2)) {
            tap(next->worldPosition());
        } else {
            proveTheMapCanBeReached();
        }
    }
    // A last check after the time is up, so a run cannot pass while stuck in its final scene. It
    // may take the run past the time asked for.
    proveTheMapCanBeReached();
}

void Monkey::misbehave() {
    // Out of 100: 45 taps, 35 drags, 16 waits and 4 interruptions.
    const float choice = upTo(100);
    if (choice < 45) {
        tap(aim());
    } else if (choice < 80) {
        drag();
    } else if (choice < 96) {
        wait(upTo(onceIn(5) ? 4.0f : 0.6f));
    } else {
        interrupt();
    }
}

void Monkey::interrupt() {
    static const std::vector<std::string> kInterruptions = {"back", "java onBannerSuccess", "java onRewardVideoSuccess",
                                                            "java onRewardVideoClose",
                                                            "java onRewardVideoCloseComplete"};
    send(kInterruptions[random_() % kInterruptions.size()]);
}

Vec2 Monkey::aim() {
    if (onceIn(8)) return {upTo(windowSize().width), upTo(windowSize().height)};
    if (onceIn(8)) return luckySpot_;

    // What the game has named is what it cares about; pop-ups and the global buttons get their turn less often.
    const Size window = windowSize();
    Node* hunted = &MainLayer::getInstance();
    if (onceIn(4)) hunted = &UiLayer::getInstance();
    if (onceIn(150)) hunted = &ButtonLayer::getInstance();
    // Grouping by name gives each name the same chance: one button and nine fish under two names
    // are picked half the time each. The map is sorted, so the pick does not depend on the order
    // of the walk.
    std::map<std::string, std::vector<Rect>> boxesByName;
    hunted->walk([&](const Node& node) {
        const Rect box = node.worldBox();
        if (!node.name().empty() && isOnScreen(node) && box.size().width < window.width / 2)
            boxesByName[node.name()].push_back(box);
    });
    // Without this, the remainder below would divide by zero.
    if (boxesByName.empty()) return {upTo(window.width), upTo(window.height)};

    const std::vector<Rect>& boxes =
        std::next(boxesByName.begin(), static_cast<int>(random_() % boxesByName.size()))->second;
    const Rect& box = boxes[random_() % boxes.size()];
    return box.center() + box.size().at(upTo(0.6f) - 0.3f, upTo(0.6f) - 0.3f);
}

void Monkey::tap(Vec2 point) {
    touch("down", point);
    if (onceIn(20)) wait(upTo(2));
    touch("up", point);
}

void Monkey::drag() {
    // The first stroke is certain. After it an empty hand goes on one time in three, and a hand
    // that holds something 17 times in 18, since it gets both draws.
    const Vec2 start = aim();
    Vec2 finger = start;
    touch("down", finger);
    // Something in the hand is worth waving about for longer.
    for (int strokes = 1; strokes == 1 || (isDragging() && !onceIn(12)) || onceIn(3); ++strokes) {
        const Vec2 from = finger;
        const Vec2 to = aim() + Vec2{upTo(80), -upTo(80)} * ScreenManager::getScreenSmallScale();
        const int steps = 1 + static_cast<int>(upTo(12));
        for (int step = 1; step <= steps; ++step) {
            // With 4 steps the finger goes to 0.25, 0.5, 0.75 and 1 of the way, so the last move
            // lands on the target itself.
            finger = lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
            touch("move", finger);
        }
        // Remembers where the drag began, not where it is now, so that aim can pick the thing up
        // again.
        if (isDragging()) luckySpot_ = start;
        if (onceIn(30)) interrupt();
        if (onceIn(30)) wait(upTo(3));
    }
    touch("up", finger);
}

void Monkey::proveTheMapCanBeReached() {
    const auto tapIfThere = [this](const Node* node) {
        if (node) tap(node->worldBox().center());
        return node != nullptr;
    };
    send("java onRewardVideoClose");
    bool reached = false;
    for (int attempt = 0; attempt < 30; ++attempt) {
        // The first attempt looks at once and the others wait 2 seconds, which gives the game up
        // to 58 seconds to get there.
        wait(attempt == 0 ? 0 : 2);
        if (tapIfThere(frontmost({"close", "ok"}, UiLayer::getInstance()))) continue;
        if (scene() == SCENE_MAP) {
            reached = true;
            // The map may have no UI node; the list is then empty, nothing is tapped and the next
            // attempt looks again.
            const std::vector<Node*> rooms = MainLayer::getInstance().getUINode()
                                                 ? MainLayer::getInstance().getUINode()->ui().childrenNamed("step")
                                                 : std::vector<Node*>{};
            // The tank leads to four more scenes, so it gets more than its share.
            if (!rooms.empty())
                tapIfThere(onceIn(3) ? rooms[0]->parent()->childWithTag(2) : rooms[random_() % rooms.size()]);
            // Being on the map is not enough: only a tap that has left it ends the proof without
            // an exception.
            if (scene() != SCENE_MAP) return;
        } else {
            tapIfThere(frontmost({"kaishi", "mainbtn_map"}, *director().scene()));
        }
    }
    throw std::runtime_error(reached ? "soft lock: the map's rooms do not open"
                                     : numbered("soft lock in scene ", scene()));
}

void Monkey::wait(double seconds) {
    send("wait " + std::to_string(seconds), seconds);
}

void Monkey::touch(const char* phase, Vec2 point) {
    // It aims at the game, and its log speaks of the window.
    const Vec2 at = driver_.toWindow(point);
    // The parentheses make a std::string first, as two plain character pointers cannot be added.
    send(phase + (" " + std::to_string(at.x)) + " " + std::to_string(at.y));
}

void Monkey::send(const std::string& command, double seconds) {
    log_ << command << std::endl;  // Flushed first, so that the log is whole after a crash.
    // Only commands that answer an empty object can be sent this way; "state" or "tree" would
    // count as a failure.
    if (const std::string answer = driver_.execute(command); answer != "{}") throw std::runtime_error(answer);
    if (const std::vector<std::string> errors = takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());

    played_ += seconds;
    // The time goes to the scene the command ended in, even if it began in another.
    secondsInScene_[scene()] += seconds;
    for (std::string& sound : driver_.takeSounds()) soundsHeard_.insert(std::move(sound));
    driver_.takeCalls();
}

}  // namespace game
