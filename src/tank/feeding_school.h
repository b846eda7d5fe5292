#pragma once

#include "tank/tank_life.h"

namespace game {

/// Where the fish swim in the feeding scene: all across the water that the window shows of the doubled tank, from
/// the sand up to the level bar, with each fish and its bubble wholly in view. They swim at heights far enough apart
/// for one bubble to clear the next, two to a height, so that a bubble is covered only while two fish pass.
class FeedingSchool {
public:
    /// A fish's own height, where it starts, and its time for a length of the lane, which the other fish at its
    /// height shares, so that neither ever slowly overtakes the other.
    struct Place {
        Vec2 start;
        bool facesLeft;
        float lengthSeconds;
    };

    /// Fits the fish holder to the water the window shows, so that a fish that turns where it is, as a fed one does,
    /// stays in view anywhere across the holder.
    explicit FeedingSchool(Node& holder);

    /// From end to end of the water, for a fish that turns about: it reaches past the holder on either side.
    const Lane& lane() const { return lane_; }
    /// A height and a start for each of so many fish, spread over the water.
    std::vector<Place> spreadOut(size_t count) const;

private:
    Lane lane_{};
    /// The holder's size: its width is where a fish may start, its height where it may swim.
    Size water_;
};

}  // namespace game
