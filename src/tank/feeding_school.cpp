#include "tank/feeding_school.h"

#include <numeric>

#include "frame/screen_manager.h"
#include "services/random.h"
#include "services/sdk_manager.h"

namespace game {
namespace {

// How far the largest of the species reaches from its mouth, at half size in the doubled tank, in the holder's
// units, with room for the beat of its tail: a little ahead of the mouth, its whole length behind, and its bubble or
// its back above, its belly below.
constexpr float kReachAhead = 20;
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

/// The same things in an order that luck decides.
template <class T>
void shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[randomBelow(static_cast<int>(i))]);
}

/// Where a fish is, and whether it faces left, that has swum a share of the way round its lane (the fraction counts)
/// from the left end, heading right. Either way its tail is in the lane.
std::pair<Vec2, bool> placeRound(const Lane& lane, float round, float height) {
    const float along = 2 * lane.leg() * (round - std::floor(round));
    if (along < lane.leg()) return {{lane.left.xAfterTurning + along, height}, false};
    return {{lane.right.xAfterTurning - (along - lane.leg()), height}, true};
}

}  // namespace

FeedingSchool::FeedingSchool(Node& holder, std::vector<Rect> overTheWater) {
    const Node& tank = *holder.parent();
    const Size window = windowSize();
    // A banner lifts the tank by its height, but not what stands in front of it. It may come at any time during the
    // visit, so the fish always leave it room, as tall as the phone says it is: whatever stands in front reaches that
    // much further down over the water, and the water's top keeps at least that far below the window's.
    const auto bannerLift = static_cast<float>(SDKManager::getInstance().getBannerHeight());
    const float belowTheBar =
        window.height - std::max(kLevelBarRoom * ScreenManager::getScreenSmallScale(), bannerLift);
    for (Rect& box : overTheWater) box.bottom -= bannerLift;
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
    left += kReachAhead;
    right -= kReachAhead;
    // However little room what stands in front leaves, a fish may still turn in it, about the middle of that room.
    if (right - left < 2 * kTurning) {
        const float middle =
            std::clamp((left + right) / 2, shown_.left + kReachAhead + kTurning, shown_.right - kReachAhead - kTurning);
        left = middle - kTurning;
        right = middle + kTurning;
    }
    return {{left, left + kTurning}, {right, right - kTurning}};
}

std::vector<FeedingSchool::Place> FeedingSchool::spreadOut(const std::vector<bool>& sick) const {
    const size_t count = sick.size();
    const size_t heights = std::max<size_t>(1, (count + kFishAtAHeight - 1) / kFishAtAHeight);
    const auto share = [&](size_t row) { return heights == 1 ? 0.5f : static_cast<float>(row) / (heights - 1); };
    // How far round its lane the second of a pair starts from the first: from a quarter to three quarters, so that the
    // two pass where the other pairs do not, and never swim the same way close together.
    std::vector<float> behind;
    for (size_t row = 0; row < heights; ++row) behind.push_back(0.25f + 0.5f * share(row));
    shuffle(behind);

    std::vector<Place> places;
    std::vector<float> rounds;
    for (size_t row = 0; row < heights; ++row) {
        const float height = shown_.top * share(row);
        const Lane lane = laneAt(height);
        const float lengthSeconds = briskLengthSeconds();
        // The firsts of the pairs start spread round their lanes, each height further along.
        const float first = (static_cast<float>(row) + 0.1f * randomFloatBelow(10)) / static_cast<float>(heights);
        for (const float round : {first, first + behind[row]}) {
            const auto [start, facesLeft] = placeRound(lane, round, height);
            places.push_back({start, facesLeft, lane, lengthSeconds, row});
            rounds.push_back(round);
        }
    }
    // So that neither the order of the tank nor its species decides who swims where.
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    shuffle(order);
    const auto sickCount = static_cast<size_t>(std::ranges::count(sick, true));

    // A sick fish swims far slower than a healthy one, which would come up behind it at their height and hide there,
    // so that its bubble seemed the sick fish's. So the sick fish share heights with each other; one left over has a
    // height to itself where there is one, or else keeps to one half of the widest water, and a healthy fish to the
    // other.
    std::vector<size_t> rows;
    for (const size_t index : order) {
        if (std::ranges::find(rows, places[index].row) == rows.end()) rows.push_back(places[index].row);
    }
    const auto fishAt = [&](size_t row) {
        return std::ranges::count(order, row, [&](size_t i) { return places[i].row; });
    };
    if (sickCount % kFishAtAHeight != 0) {
        const auto alone = std::ranges::find_if(rows, [&](size_t row) { return fishAt(row) == 1; });
        const auto widest = std::ranges::max_element(
            rows, {}, [&](size_t row) { return fishAt(row) == 1 ? 0 : places[row * kFishAtAHeight].lane.width(); });
        if (alone != rows.end()) {
            std::iter_swap(alone, rows.begin());
        } else {
            std::iter_swap(widest, rows.begin() + static_cast<ptrdiff_t>(sickCount / kFishAtAHeight));
        }
    }
    const auto isIn = [](const std::vector<size_t>& taken, size_t place) {
        return std::ranges::find(taken, place) != taken.end();
    };
    std::vector<size_t> forSick;
    for (const size_t row : rows) {
        for (const size_t i : order) {
            if (places[i].row == row && forSick.size() < sickCount) forSick.push_back(i);
        }
    }
    if (!forSick.empty()) {
        // The last of them may share its height with a healthy fish; then each keeps to its own half.
        Place& last = places[forSick.back()];
        const auto healthy =
            std::ranges::find_if(order, [&](size_t i) { return places[i].row == last.row && !isIn(forSick, i); });
        if (healthy != order.end()) {
            const bool sickOnTheLeft = last.start.x < last.lane.left.x + last.lane.width() / 2;
            for (const size_t i : {forSick.back(), *healthy}) {
                Place& place = places[i];
                place.lane = halfOf(place.lane, (i == forSick.back()) == sickOnTheLeft);
                std::tie(place.start, place.facesLeft) = placeRound(place.lane, rounds[i], place.start.y);
            }
        }
    }
    std::vector<size_t> forHealthy;
    std::ranges::copy_if(order, std::back_inserter(forHealthy), [&](size_t i) { return !isIn(forSick, i); });
    std::vector<Place> assigned;
    assigned.reserve(count);
    auto nextSick = forSick.begin();
    auto nextHealthy = forHealthy.begin();
    for (const bool one : sick) assigned.push_back(places[one ? *nextSick++ : *nextHealthy++]);
    return assigned;
}

Lane FeedingSchool::halfOf(const Lane& lane, bool left) {
    // With room between the halves for the two mouths, and in each for a fish to turn.
    const float middle = lane.left.x + lane.width() / 2;
    if (lane.width() / 2 - kReachAhead < 2 * kTurning) return lane;
    if (left) return {lane.left, {middle - kReachAhead, middle - kReachAhead - kTurning}};
    return {{middle + kReachAhead, middle + kReachAhead + kTurning}, lane.right};
}

}  // namespace game
