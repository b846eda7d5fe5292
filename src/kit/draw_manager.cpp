/*
 * Turns finger moves into painted areas and keeps sprites' textures in step with the painted
 * pictures. Each `drawImage` selects the pictures and the brush, finds the sprite's canvas,
 * decodes the move into `rects_`, paints them and gathers the changed box. `show` later uploads
 * that box, at every third sample or at the stroke's end. The pictures live in the inherited
 * cache, shared by all canvases of one file.
 */
#include "kit/draw_manager.h"

#include "engine/base/errors.h"

namespace game {
namespace {

constexpr int kSamplesPerUpdate = 3;

DrawRect rectAround(Vec2 center, float halfWidth, float halfHeight, bool circle) {
    const auto whole = [](float value) { return static_cast<int>(value); };
    return {whole(center.x - halfWidth),
            whole(center.x + halfWidth),
            whole(center.y - halfHeight),
            whole(center.y + halfHeight),
            whole(center.x),
            whole(center.y),
            circle};
}

}  // namespace

// Moves every canvas to the new starting point, so that a stroke is not joined to the end of the
// one before. Canvases made later in the stroke start from `strokeStart_`.
void DrawManager::onDrawBegan(Vec2 worldPoint) {
    strokeStart_ = worldPoint;
    std::erase_if(canvases_, [](const Canvas& canvas) { return !canvas.sprite; });
    for (Canvas& canvas : canvases_) canvas.lastPoint = worldPoint;
}

void DrawManager::drawImage(Sprite* sprite, Vec2 worldPoint, const std::string& initFile, const std::string& drawFile,
                            DRAWTYPE type, int radius, bool isAuto) {
    if (!sprite) return;
    setIsAuto(isAuto);
    setRadius(radius);
    setDrawType(type);
    setInitImage(&getInitImageIcon(initFile));
    setDrawImage(&getDrawImageIcon(drawFile));
    // Copying uses one index for both pictures, so unequal sizes must stop here.
    if (getInitImage()->width() != getDrawImage()->width() || getInitImage()->height() != getDrawImage()->height()) {
        return reportError(drawFile + ": cannot be painted onto " + initFile + ", which has another size");
    }

    Canvas& canvas = canvasOf(*sprite, initFile);
    // The exchange yields the previous point and stores the new one for the next move.
    decodeDrawImage(sprite->toLocal(std::exchange(canvas.lastPoint, worldPoint)), sprite->toLocal(worldPoint));
    paintRects();
    if (changed_) canvas.unshown = canvas.unshown.value_or(*changed_).united(*changed_);
    // A sample that changed nothing still counts. `show` then returns without resetting the count,
    // so the next paint appears at once.
    if (++canvas.samples >= kSamplesPerUpdate) show(canvas);
    setDrawLockNum(canvas.samples);
}

void DrawManager::onDrawEnd() {
    for (Canvas& canvas : canvases_) show(canvas);
}

DrawManager::Canvas& DrawManager::canvasOf(Sprite& sprite, const std::string& file) {
    const auto known = std::ranges::find_if(
        canvases_, [&](const Canvas& canvas) { return canvas.sprite.get() == &sprite && canvas.file == file; });
    return known != canvases_.end() ? *known : canvases_.emplace_back(Canvas{sprite, file, strokeStart_});
}

void DrawManager::paintRects() {
    if (getDrawType() == DRAW_COPY) drawCopyData();
    if (getDrawType() == DRAW_COVER) drawCoverData();
    if (getDrawType() == DRAW_CLEAR) drawClearData();
    rects_.clear();
}

void DrawManager::show(Canvas& canvas) {
    if (!canvas.sprite || !canvas.unshown) return;
    const Image& image = getInitImageIcon(canvas.file);
    // A partial update works only while the sprite still shows this canvas's texture. Otherwise
    // the whole picture goes into a new one.
    if (canvas.texture && canvas.texture == canvas.sprite->texture()) {
        const Rect& area = *canvas.unshown;
        // Bounds are inclusive, hence the added 1: columns 10 to 20 are 11 wide. The top edge
        // becomes a row from the top, so 90 in a height of 100 is row 10.
        canvas.texture->update(image,
                               {static_cast<int>(area.left), image.height() - static_cast<int>(area.top),
                                static_cast<int>(area.size().width) + 1, static_cast<int>(area.size().height) + 1});
    } else {
        canvas.texture = Texture::fromImage(image);
        canvas.sprite->setTexture(canvas.texture);
    }
    canvas.unshown.reset();
    canvas.samples = 0;
}

void DrawManager::clearDrawImage(const std::string& file) {
    // The current picture must not be left pointing at an entry that the cache is about to drop.
    if (getInitImage() == initImages_.find(file)) setInitImage(nullptr);
    initImages_.forget(file);
    std::erase_if(canvases_, [&](const Canvas& canvas) { return canvas.file == file; });
}

void DrawManager::drawImageAll(const std::string& file, const std::string& otherFile) {
    Image* painted = initImages_.find(file);
    if (!painted) return;
    *painted = Image::load(otherFile).value_or(Image());
    // Without its canvas, the sprite gets the whole new picture at its next paint.
    std::erase_if(canvases_, [&](const Canvas& canvas) { return canvas.file == file; });
}

void DrawManager::decodeDrawImage(Vec2 from, Vec2 to) {
    decodePointVector(to);
    if (!getIsAuto()) return;

    const Vec2 way = to - from;
    // Steps run along the longer axis, one unit each. A move of (30, 10) has length 30 and step
    // (1, 0.33), giving 31 bars; one shorter than 1 gives a single bar.
    const bool stepY = std::trunc(std::abs(way.x)) <= std::trunc(std::abs(way.y));
    const float length = std::abs(stepY ? way.y : way.x);
    const Vec2 step = length >= 1 ? way / length : Vec2{};
    for (int i = 0; i <= static_cast<int>(length); ++i) decodeLineVector(from + step * static_cast<float>(i), stepY);
}

void DrawManager::decodePointVector(Vec2 center) {
    const auto radius = static_cast<float>(getRadius());
    rects_.push_back(rectAround(center, radius, radius, true));
}

void DrawManager::decodeLineVector(Vec2 center, bool stepY) {
    // Copying twice changes nothing, so its bars may overlap. Blending would go further at each
    // overlap, so those bars are one pixel thick.
    const float along = getDrawType() == DRAW_COPY ? 5 : 0;
    const auto across = static_cast<float>(getRadius());
    rects_.push_back(stepY ? rectAround(center, across, along, false) : rectAround(center, along, across, false));
}

}  // namespace game
