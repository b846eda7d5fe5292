#pragma once

#include <deque>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

/// Straight lines in plain colours.
class DrawNode : public Node {
public:
    /// For the lines drawn from now on.
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color color) { lines_.push_back({from, to, lineWidth_, color}); }
    void clear() { lines_.clear(); }

private:
    struct Line {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override;

    std::vector<Line> lines_;
    float lineWidth_ = 2;
};

/// A fading ribbon through the places where the node has been.
class MotionStreak : public Node {
public:
    /// The picture's width runs across the ribbon.
    MotionStreak(float fadeSeconds, float minimumSegment, float width, Color color, const std::string& picture);

private:
    struct Mark {
        Vec2 position;
        float life;  // from 1 down to 0
    };

    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& transform, const Tint& tint) override;

    float fadeSeconds_;
    float minimumSegment_;
    float width_;
    Ref<Texture> texture_;
    std::deque<Mark> marks_;
};

}  // namespace engine
