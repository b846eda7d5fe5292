#include "tank/feeding_school.h"

#include "frame/screen_manager.h"
#include "services/random.h"

namespace game {
namespace {

// How far the largest of the species reaches from its mouth, at half size in the doubled tank, in the holder's
// units, with room for the beat of its tail: a little ahead of the mouth, its whole length behind, and its bubble or
// its back above, its belly below.
constexpr float kReachAhead = 18;
constexpr float kReachBehind = 108;
constexpr float kReachAbove = 60;
constexpr float kReachBelow = 50;
/// A fish that turns about at a wall puts its mouth where its tail was.
constexpr float kTurning = kReachBehind - kReachAhead;
/// A fish may swim a little way down in front of the sand's edge.
constexpr float kOverTheSand = 12;
/// The level bar's strip along the window's top, in design points. A bubble under it could not be read.
constexpr float kLevelBarRoom = 66;
/// Two of them to a height, one starting on either side.
constexpr size_t kFishAtAHeight = 2;

Rect inSpaceOf(const Node& node, const Rect& world) {
    const Vec2 low = node.toLocal({world.left, world.bottom});
    const Vec2 high = node.toLocal({world.right, world.top});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x), std::max(low.y, high.y)};
}

}  // namespace

FeedingSchool::FeedingSchool(Node& holder, std::vector<Rect> overTheWater) {
    const Node& tank = *holder.parent();
    const Size window = windowSize();
    const float belowTheBar = window.height - kLevelBarRoom * ScreenManager::getScreenSmallScale();
    Rect shown = tank.at("shui").boundingBox().intersection(inSpaceOf(tank, {0, 0, window.width, belowTheBar}));
    shown.bottom = std::max(shown.bottom, tank.at("ewq_shazi").boundingBox().top - kOverTheSand);

    const Size water{std::max(0.0f, shown.size().width - 2 * kReachBehind),
                     std::max(0.0f, shown.size().height - kReachAbove)};
    holder.setAnchor({});
    holder.setSize(water);
    holder.setPosition({shown.center().x - water.width / 2, shown.bottom});

    shown_ = {shown.left - holder.x(), 0, shown.right - holder.x(), water.height};
    for (Rect& box : overTheWater) box = inSpaceOf(holder, box);
    overTheWater_ = std::move(overTheWater);
}

Lane FeedingSchool::laneAt(float height) const {
    float left = shown_.left;
    float right = shown_.right;
    for (const Rect& box : overTheWater_) {
        if (box.top <= height - kReachBelow || box.bottom >= height + kReachAbove) continue;
        if (box.center().x < shown_.center().x) {
            left = std::max(left, box.right);
        } else {
            right = std::min(right, box.left);
        }
    }
    // However little room the buttons leave, a fish may still turn in it.
    left = std::min(left + kReachAhead, shown_.center().x - kTurning);
    right = std::max(right - kReachAhead, shown_.center().x + kTurning);
    return {{left, left + kTurning}, {right, right - kTurning}};
}

std::vector<FeedingSchool::Place> FeedingSchool::spreadOut(size_t count) const {
    const size_t heights = std::max<size_t>(1, (count + kFishAtAHeight - 1) / kFishAtAHeight);
    const auto heightOf = [&](size_t row) {
        return heights == 1 ? shown_.top / 2 : shown_.top * static_cast<float>(row) / static_cast<float>(heights - 1);
    };

    // The first of each pair starts somewhere in the left half, each height further along, and the second as far
    // into the right half, facing the other way. Either may face either way there, its tail still in view.
    std::vector<Place> places;
    for (size_t row = 0; row < heights; ++row) {
        const float height = heightOf(row);
        const Lane lane = laneAt(height);
        const float from = lane.left.xAfterTurning;
        const float room = std::max(0.0f, lane.right.xAfterTurning - from);
        const float along = (static_cast<float>(row) + 0.2f + 0.06f * randomFloatBelow(11)) / (2.0f * heights);
        const bool facesLeft = randomBelow(2) == 1;
        const float lengthSeconds = briskLengthSeconds();
        places.push_back({{from + room * along, height}, facesLeft, lane, lengthSeconds});
        places.push_back({{from + room * (1 - along), height}, !facesLeft, lane, lengthSeconds});
    }
    places.resize(count);
    // So that neither the order of the tank nor its species decides who swims where.
    for (size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[randomBelow(static_cast<int>(i))]);
    return places;
}

}  // namespace game
