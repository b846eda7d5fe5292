/*
 * Turns strokes into quads. `DrawNode` makes one quad per stored line, while `MotionStreak`
 * samples its own position as it updates, ages the samples, and joins neighbouring ones into a
 * ribbon when drawn. Both get their width from `sideways`.
 */
#include "engine/scene/strokes.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

/// Half of `width`, at a right angle to `direction`.
Vec2 sideways(Vec2 direction, float width) {
    const float length = direction.length();
    // The test avoids a division by zero, so a stroke without length has no width either.
    // Direction (0, 4) with width 2 gives (-1, 0).
    return length > 0 ? Vec2{-direction.y, direction.x} * (width / 2 / length) : Vec2{};
}

}  // namespace

void DrawNode::draw(Renderer& renderer, const Affine& transform, const Tint& tint) {
    for (const Line& line : lines_) {
        const Vec2 side = sideways(line.to - line.from, line.width);
        const auto corner = [&](Vec2 point) {
            return Vertex{transform.apply(point), {}, tint * Tint::of(line.color, 1)};
        };
        renderer.drawQuad(nullptr, {corner(line.from + side), corner(line.from - side), corner(line.to - side),
                                    corner(line.to + side)});
    }
}

MotionStreak::MotionStreak(float fadeSeconds, float minimumSegment, float width, Color color,
                           const std::string& picture)
    : fadeSeconds_(fadeSeconds), minimumSegment_(minimumSegment), width_(width), texture_(textures().get(picture)) {
    setColor(color);
    setUpdating(true);
}

void MotionStreak::update(float seconds) {
    // All marks age at the same rate and new ones join at the back, so the oldest are at the front
    // and expire first.
    for (Mark& mark : marks_) mark.life -= seconds / fadeSeconds_;
    while (!marks_.empty() && marks_.front().life <= 0) marks_.pop_front();
    if (marks_.empty() || distance(marks_.back().position, position()) >= minimumSegment_) {
        marks_.push_back({position(), 1});
    }
}

void MotionStreak::draw(Renderer& renderer, const Affine& transform, const Tint& tint) {
    if (!texture_) return;
    // Marks are kept in the parent's space. Undoing the node's own transform leaves old ones in
    // place while the node moves on.
    const Affine fromParent = transform * localTransform().inverse();
    const auto edge = [&](size_t i, float side) {
        // The direction runs between the neighbours on both sides, clamped at the ends. Adjoining
        // quads share the same edge, so bends leave no gap.
        const Vec2 direction = marks_[std::min(i + 1, marks_.size() - 1)].position - marks_[i > 0 ? i - 1 : 0].position;
        return Vertex{fromParent.apply(marks_[i].position + sideways(direction, width_) * side),
                      texture_->size().at((side + 1) / 2, 0.5f), tint * Tint{1, 1, 1, marks_[i].life}};
    };
    for (size_t i = 1; i < marks_.size(); ++i) {
        renderer.drawQuad(texture_.get(), {edge(i - 1, -1), edge(i - 1, 1), edge(i, 1), edge(i, -1)});
    }
}

}  // namespace engine
