/*
 * Draws the left share of a picture in proportion to a percentage, so 25 passes 0.25 to the
 * drawing.
 */
#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that fills from left to right.
class LoadingBar : public Sprite {
public:
    // The setter clamps the starting value too: 120 becomes 100.
    LoadingBar(const std::string& picture, float percent) : Sprite(picture) { setPercent(percent); }

    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

private:
    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override {
        drawLeftPart(renderer, transform, tint, percent_ / 100);
    }

    float percent_ = 0;
};

}  // namespace engine
