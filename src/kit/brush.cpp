/*
 * Paints one picture with the pixels of another, area by area. A draw method hands `forEachPixel`
 * a small function; it clips each area to the picture, runs the function on the pixels within, and
 * leaves in `changed_` the box to bring up to date on screen. Clearing and covering blend by a
 * share, while copying overwrites.
 */
#include "kit/brush.h"

namespace game {
namespace {

void blend(const DrawImageManager& brush, int x, int y, double share) {
    Pixel* target = pixelOf(*brush.getInitImage(), x, y);
    const Pixel* source = pixelOf(*brush.getDrawImage(), x, y);
    if (!target || !source) return;
    const auto mix = [share](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(from + (to - from) * share);
    };
    *target = {mix(target->r, source->r), mix(target->g, source->g), mix(target->b, source->b),
               mix(target->a, source->a)};
}

}  // namespace

template <class Paint>
void DrawImageManager::forEachPixel(const Paint& paint) {
    // The box describes this pass alone. It covers the whole clipped area even for a disc, so it
    // may take in unpainted corners.
    changed_.reset();
    for (const DrawRect& rect : rects_) {
        const int left = std::max(rect.minX, 0);
        const int right = std::min(rect.maxX, initImage_->width() - 1);
        // Rows count from 1 at the bottom up to the height, unlike columns, which start at 0.
        const int bottom = std::max(rect.minY, 1);
        const int top = std::min(rect.maxY, initImage_->height());
        if (left > right || bottom > top) continue;

        for (int y = bottom; y <= top; ++y) {
            const int dy = y - rect.centerY;
            for (int x = left; x <= right; ++x) {
                const int dx = x - rect.centerX;
                if (!rect.circle || dx * dx + dy * dy < radius_ * radius_) paint(rect, x, y);
            }
        }
        const Rect painted{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right),
                           static_cast<float>(top)};
        changed_ = changed_.value_or(painted).united(painted);
    }
}

void DrawClearManager::drawClearData() {
    forEachPixel([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
}

void DrawClearManager::drawClearImage(int x, int y) {
    blend(*this, x, y, 0.4);
}

void DrawCoverManager::drawCoverData() {
    forEachPixel([this](const DrawRect& rect, int x, int y) { drawCoverImage(rect, x, y); });
}

void DrawCoverManager::drawCoverImage(const DrawRect& rect, int x, int y) {
    // With a radius of 10, a pixel 5.7 away truncates to 5 and goes half the way. A radius of 0
    // paints nothing, so it never divides.
    const double fromCenter = std::trunc(std::hypot(x - rect.centerX, y - rect.centerY));
    if (fromCenter < getRadius()) blend(*this, x, y, 1 - fromCenter / getRadius());
}

void DrawCopyManager::drawCopyData() {
    // The hot path of the make-up and the towel; `forEachPixel` has checked the bounds.
    Pixel* target = getInitImage()->pixels().data();
    const Pixel* source = getDrawImage()->pixels().data();
    const int width = getInitImage()->width();
    const int height = getInitImage()->height();
    forEachPixel([=](const DrawRect&, int x, int y) {
        // Memory starts with the top row: at height 100, y 100 is row 0 and y 1 is row 99.
        const int index = x + width * (height - y);
        target[index] = source[index];
    });
}

void DrawCopyManager::drawCopyImage(int x, int y) {
    blend(*this, x, y, 1);
}

}  // namespace game
