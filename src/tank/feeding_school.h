#pragma once

#include "tank/tank_life.h"

namespace game {

/// Where the fish swim in the feeding scene: all across the water that the window shows of the doubled tank, from
/// the sand up to the level bar, with each fish and its bubble wholly in view and clear of the buttons. They swim at
/// heights far enough apart for one bubble to clear the next, two to a height, so that a bubble is covered only while
/// two fish pass.
class FeedingSchool {
public:
    /// A fish's own height and stretch of water, where it starts, and its time for a length, which the other fish at
    /// its height shares, so that neither ever slowly overtakes the other.
    struct Place {
        Vec2 start;
        bool facesLeft;
        Lane lane;
        float lengthSeconds;
        /// Which of the heights it is, from the lowest: another fish with the same has this place's partner.
        size_t row;
    };

    /// Fits the fish holder to the water the window shows, so that a fish that turns where it is, as a fed one does,
    /// stays in view anywhere across the holder. `overTheWater` are the boxes in the window of what stands in front.
    FeedingSchool(Node& holder, std::vector<Rect> overTheWater);

    /// A place for each fish, sick or not, spread over the water.
    std::vector<Place> spreadOut(const std::vector<bool>& sick) const;
    /// Where a fish at that height may swim, turning about at the ends.
    Lane laneAt(float height) const;

private:
    /// One side of a lane, for one of two fish that must not meet.
    static Lane halfOf(const Lane& lane, bool left);

    /// In the holder's space.
    Rect shown_;
    std::vector<Rect> overTheWater_;
};

}  // namespace game
