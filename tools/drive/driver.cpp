/*
 * Turns one line of text into an action on a headless game and the outcome into one line of JSON.
 * The commands that play the game go through frameAfter, which applies an input and then steps the
 * director, so game time moves only when a command asks for it. Points come in as window
 * coordinates, are converted for the game, and are converted back when the node tree is described.
 * Java calls and sounds pile up in two lists until somebody takes them. A command that throws
 * becomes an error answer, and the next line can still be executed.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "engine/ui/loading_bar.h"
#include "frame/screen_manager.h"
#include "services/sdk_manager.h"

namespace game {
namespace {

using Answer = nlohmann::ordered_json;

RecordingJavaSide phoneFor(const DriverOptions& options) {
    RecordingJavaSide phone;
    phone.answers = {{"getBannerHeight", "50"},
                     {"getLanguage", std::to_string(options.phoneLanguage)},
                     {"getSDPictures", options.dataFolder / "screenshot.png"}};
    return phone;
}

EngineOptions engineOptionsFor(const DriverOptions& options) {
    return {options.size, Display::Headless,
            options.assetFolder.empty() ? assetFolderOf("velmoranth") : options.assetFolder, options.dataFolder};
}

/// `toWindow` takes the game's points to the window's.
Answer describe(const Node& node, const std::function<Vec2(Vec2)>& toWindow) {
    const Vec2 at = toWindow(node.worldPosition());
    const Rect world = node.worldBox();
    // Both corners are converted, rather than one corner and a size, so the box follows the
    // window's scale and any letterbox offset.
    const Vec2 low = toWindow({world.left, world.bottom});
    const Vec2 high = toWindow({world.right, world.top});
    const Rect box{low.x, low.y, high.x, high.y};
    Answer answer = {{"name", node.name()},         {"tag", node.tag()},
                     {"visible", node.isVisible()}, {"opacity", node.opacity()},
                     {"at", {at.x, at.y}},          {"box", {box.left, box.bottom, box.right, box.top}}};
    if (const auto* bar = dynamic_cast<const LoadingBar*>(&node)) {
        answer["percent"] = bar->percent();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        answer["picture"] = sprite->picture();
    } else if (const auto* label = dynamic_cast<const Label*>(&node)) {
        answer["text"] = label->text();
    }
    // ordered_json keeps its members in a vector, so adding another key to the answer while this
    // reference is in use could leave it dangling.
    Answer& children = answer["children"] = Answer::array();
    for (const Node* child : node.children()) children.push_back(describe(*child, toWindow));
    return answer;
}

/// Reads the rest of a command, which must be exactly these values.
template <class... Values>
void readArguments(std::istream& words, Values&... values) {
    std::string extra;
    // With "wait 2 3" the 2 fills the value and the 3 lands in extra, which is an error, as is a
    // plain "wait". With no values to read, only the check for leftovers counts.
    if (!(words >> ... >> values) || words >> extra) throw std::invalid_argument("wrong arguments");
}

}  // namespace

Driver::Driver(const DriverOptions& options)
    : javaSide_(phoneFor(options)), app_(javaSide_, options.seed), engine_(engineOptionsFor(options), app_) {
    // sounds_ is declared last, so it exists only once the engine has been built; the hook that
    // fills it is therefore set here in the body.
    audio().onPlay = [this](const std::string& path) { sounds_.push_back(path); };
}

void Driver::frameAfter(const std::function<void()>& input) {
    // The input runs inside the wrapped work, so a tool that times frames counts it too. If the
    // input throws, the step is skipped.
    aroundFrame([&] {
        input();
        director().step();
    });
}

Vec2 Driver::toGame(Vec2 windowPoint) const {
    const Window& window = engine_.window();
    // The protocol counts y from the bottom and the screen from the top: in a window 768 high, y
    // 100 becomes 668. toWindow undoes this in the reverse order.
    return window.toGame({windowPoint.x, window.screenSize().height - windowPoint.y});
}

Vec2 Driver::toWindow(Vec2 gamePoint) const {
    const Window& window = engine_.window();
    const Vec2 screenPoint = window.toScreen(gamePoint);
    return {screenPoint.x, window.screenSize().height - screenPoint.y};
}

void Driver::wait(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame runs none at all.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frameAfter([] {});
}

void Driver::down(Vec2 point) {
    frameAfter([point] { director().input().touchBegan(point); });
}

void Driver::move(Vec2 point) {
    frameAfter([point] { director().input().touchMoved(point); });
}

void Driver::up(Vec2 point) {
    frameAfter([point] { director().input().touchEnded(point); });
}

void Driver::back() {
    frameAfter([] { director().input().keyReleased(Key::Back); });
}

void Driver::java(const std::string& callback) {
    frameAfter([&] {
        if (!SDKManager::getInstance().deliver(callback)) throw std::invalid_argument("no such callback");
    });
}

std::vector<std::string> Driver::takeCalls() {
    return std::exchange(javaSide_.calls, {});
}
std::vector<std::string> Driver::takeSounds() {
    return std::exchange(sounds_, {});
}

std::string Driver::execute(const std::string& line) {
    constexpr double kLongestWait = 24 * 3600;
    constexpr float kFarthestTouch = 1e5f;
    static const std::map<std::string, void (Driver::*)(Vec2)> kTouches = {
        {"down", &Driver::down}, {"move", &Driver::move}, {"up", &Driver::up}};

    std::istringstream words(line);
    std::string command;
    words >> command;
    Answer answer = Answer::object();
    try {
        if (const auto touch = kTouches.find(command); touch != kTouches.end()) {
            Vec2 point;
            readArguments(words, point.x, point.y);
            // The limit is on the distance from the window's corner, not on each coordinate: 90000
            // 90000 is about 127279 away and is refused.
            if (point.length() > kFarthestTouch) throw std::invalid_argument("too far from the window");
            (this->*touch->second)(toGame(point));
        } else if (command == "wait") {
            double seconds = 0;
            readArguments(words, seconds);
            if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("from 0 seconds to a day");
            wait(seconds);
        } else if (command == "back") {
            readArguments(words);
            back();
        } else if (command == "java") {
            std::string callback;
            readArguments(words, callback);
            java(callback);
        } else if (command == "shot") {
            std::string file;
            // Takes the whole rest of the line, so a file name may contain spaces.
            if (!std::getline(words >> std::ws, file)) throw std::invalid_argument("wrong arguments");
            if (!engine_.screenshot().save(file)) throw std::runtime_error("cannot be written");
        } else if (command == "state") {
            readArguments(words);
            // Taking empties the lists, so a second "state" lists only the calls and sounds that
            // came after the first. No frame runs here.
            answer = {{"scene", ScreenManager::getInstance().currentScene()},
                      {"calls", takeCalls()},
                      {"sounds", takeSounds()},
                      {"errors", takeErrors()}};
        } else if (command == "tree") {
            readArguments(words);
            answer = describe(*director().scene(), [this](Vec2 point) { return toWindow(point); });
        } else {
            throw std::invalid_argument("unknown command");
        }
    } catch (const std::exception& error) {
        answer = {{"error", line + ": " + error.what()}};
    }
    // This is outside the try block, so it must not throw on text that is not valid UTF-8; such
    // bytes are replaced instead. An indent of -1 keeps the answer on one line.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace game
