#include "tank/feeding_school.h"

#include "frame/screen_manager.h"
#include "services/random.h"

namespace game {
namespace {

// How far the largest of the species reaches from its mouth, at half size in the doubled tank, in the holder's
// units, with room for the beat of its tail: a little ahead of the mouth, its whole length behind, and its bubble or
// its back above.
constexpr float kReachAhead = 18;
constexpr float kReachBehind = 108;
constexpr float kReachAbove = 60;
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

FeedingSchool::FeedingSchool(Node& holder) {
    const Node& tank = *holder.parent();
    const Size window = windowSize();
    const float belowTheBar = window.height - kLevelBarRoom * ScreenManager::getScreenSmallScale();
    Rect shown = tank.at("shui").boundingBox().intersection(inSpaceOf(tank, {0, 0, window.width, belowTheBar}));
    shown.bottom = std::max(shown.bottom, tank.at("ewq_shazi").boundingBox().top - kOverTheSand);

    const float width = std::max(0.0f, shown.size().width - 2 * kReachBehind);
    const float height = std::max(0.0f, shown.size().height - kReachAbove);
    water_ = {width, height};
    holder.setAnchor({});
    holder.setSize(water_);
    holder.setPosition({shown.center().x - width / 2, shown.bottom});

    // A fish that turns about at a wall puts its mouth where its tail was, which brings it back into the holder.
    const float turning = kReachBehind - kReachAhead;
    lane_ = {{-turning, 0}, {width + turning, width}};
}

std::vector<FeedingSchool::Place> FeedingSchool::spreadOut(size_t count) const {
    const size_t heights = std::max<size_t>(1, (count + kFishAtAHeight - 1) / kFishAtAHeight);
    const auto heightOf = [&](size_t row) {
        return heights == 1 ? water_.height / 2
                            : water_.height * static_cast<float>(row) / static_cast<float>(heights - 1);
    };

    // The first of each pair starts somewhere in the left half, each height further along, and the second as far
    // into the right half, facing the other way.
    std::vector<Place> places;
    for (size_t row = 0; row < heights; ++row) {
        const float along = (static_cast<float>(row) + 0.2f + 0.06f * randomFloatBelow(11)) / (2.0f * heights);
        const bool facesLeft = randomBelow(2) == 1;
        const float lengthSeconds = briskLengthSeconds();
        places.push_back({{water_.width * along, heightOf(row)}, facesLeft, lengthSeconds});
        places.push_back({{water_.width * (1 - along), heightOf(row)}, !facesLeft, lengthSeconds});
    }
    places.resize(count);
    // So that neither the order of the tank nor its species decides who swims where.
    for (size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[randomBelow(static_cast<int>(i))]);
    return places;
}

}  // namespace game
