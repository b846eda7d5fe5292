/*
 * Edits pictures pixel by pixel on the CPU and uploads the result as a new texture, and also draws
 * free-hand lines on a draw node. A colour fill takes its seed colour from the touched pixel,
 * spreads through equal neighbours while marking them, then strips the marks before the upload.
 * Bites are cut into the cached image, so they add up from touch to touch until the picture is
 * forgotten.
 */
#include "kit/pixel_tools.h"

namespace game {
namespace {

// One step below opaque, so a pixel painted by the running fill differs from an untouched one even
// when both have the same colour.
constexpr std::uint8_t kFilledMark = 254;

Color colorOf(const Pixel& pixel) {
    return {pixel.r, pixel.g, pixel.b};
}

}  // namespace

void ColorManager::addColorImage(Sprite& sprite, const std::string& file) {
    image_ = Image::load(file).value_or(Image());
    sprite_ = sprite;
}

void ColorManager::drawColor(Vec2 worldPoint, Color color) {
    fill(worldPoint, {{0, 0}}, color);
}

void ColorManager::drawCircleColor(Vec2 worldPoint, Color color) {
    fill(worldPoint, {{0, 0}, {-10, 0}, {0, 10}, {10, 0}, {0, -10}}, color);
}

void ColorManager::fill(Vec2 worldPoint, const std::vector<Vec2>& offsets, Color color) {
    if (!sprite_) return;
    bool hit = false;
    for (const Vec2 offset : offsets) {
        const Vec2 point = sprite_->toLocal(worldPoint) + offset;
        if (!onClickColor(static_cast<int>(point.x), static_cast<int>(point.y))) continue;
        decodeDrawImage(point, color);
        hit = true;
    }
    if (!hit) return;
    drawImageEnd();
    sprite_->setTexture(Texture::fromImage(image_));
}

bool ColorManager::onClickColor(int x, int y) {
    const Pixel* pixel = pixelOf(image_, x, y);
    if (!pixel || colorOf(*pixel) == Color{0, 0, 0}) return false;
    seed_ = colorOf(*pixel);
    return true;
}

bool ColorManager::drawImage(int x, int y, Color color) {
    Pixel* pixel = pixelOf(image_, x, y);
    // The alpha test stops the fill at translucent pixels and at those already marked. Without it,
    // filling an area with the colour it already has would match the same pixels for ever.
    if (!pixel || pixel->a != 255 || colorOf(*pixel) != seed_) return false;
    *pixel = {color.r, color.g, color.b, kFilledMark};
    return true;
}

void ColorManager::decodeDrawImage(Vec2 point, Color color) {
    // An explicit stack instead of recursion, so a large area cannot exhaust the call stack.
    // Neighbours are painted before they are pushed, so drawImage refuses them when they are met
    // again.
    std::vector<std::pair<int, int>> frontier{{static_cast<int>(point.x), static_cast<int>(point.y)}};
    while (!frontier.empty()) {
        const auto [x, y] = frontier.back();
        frontier.pop_back();
        for (const auto& next : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
            if (drawImage(next.first, next.second, color)) frontier.push_back(next);
        }
    }
}

void ColorManager::drawImageEnd() {
    for (Pixel& pixel : image_.pixels()) {
        if (pixel.a == kFilledMark) pixel.a = 255;
    }
}

void EatManager::addEatSprtie(Sprite& sprite) {
    sprite_ = sprite;
    addEatImage(sprite.picture());
}

void EatManager::onClick(const Touch& touch, int radius, Sprite& sprite) {
    addEatSprtie(sprite);
    const Vec2 center = sprite.toLocal(touch.location);
    const auto reach = static_cast<float>(radius);
    for (int y = static_cast<int>(center.y - reach); y <= static_cast<int>(center.y + reach); ++y) {
        for (int x = static_cast<int>(center.x - reach); x <= static_cast<int>(center.x + reach); ++x) {
            // Strictly less than the radius: with a centre of (10, 10) and a radius of 3, pixel
            // (8, 10) is cleared and (7, 10) stays.
            if (distance({static_cast<float>(x), static_cast<float>(y)}, center) < reach) onChangeRGB(x, y);
        }
    }
    sprite_->setTexture(Texture::fromImage(images_.get(file_)));
}

void EatManager::onChangeRGB(int x, int y) {
    if (Pixel* pixel = pixelOf(images_.get(file_), x, y)) *pixel = {};
}

void DrawLineManager::removeDraw() {
    if (!sheet_) return;
    sheet_->clear();
    sheet_->removeFromParent();
    sheet_ = {};
}

void DrawLineManager::onDrawBegin(Vec2 worldPoint) {
    // Sets the start of the first segment; otherwise the next line would be joined to the end of
    // the previous one.
    if (sheet_) lastPoint_ = sheet_->toParent(worldPoint);
}

void DrawLineManager::onDrawMove(Vec2 worldPoint, int width, Color color) {
    if (!sheet_) return;
    const Vec2 point = sheet_->toParent(worldPoint);
    sheet_->setLineWidth(static_cast<float>(width));
    sheet_->drawLine(std::exchange(lastPoint_, point), point, color);
}

}  // namespace game
