#pragma once

#include "kit/image_cache.h"

namespace game {

enum DRAWTYPE : int {
    /// A painted pixel becomes the source's.
    DRAW_COPY,
    /// It goes towards the source's: all the way at the brush's centre, not at all at its edge.
    DRAW_COVER,
    /// It goes two fifths of the way.
    DRAW_CLEAR,
};

/// An area to paint, in the space of `pixelOf`, bounds included.
struct DrawRect {
    int minX, maxX, minY, maxY;
    int centerX, centerY;
    /// Only what lies within the brush's radius of the centre.
    bool circle;
};

/// The brush, and the two pictures that it works on: the "init" image is painted, the "draw" image is the paint.
class DrawImageManager {
public:
    Image& getInitImageIcon(const std::string& file) { return initImages_.get(file); }
    Image& getDrawImageIcon(const std::string& file) { return drawImages_.get(file); }

    Image* getInitImage() const { return initImage_; }
    void setInitImage(Image* image) { initImage_ = image; }
    Image* getDrawImage() const { return drawImage_; }
    void setDrawImage(Image* image) { drawImage_ = image; }
    /// Whether the gap between two touch points is filled.
    bool getIsAuto() const { return isAuto_; }
    void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    int getRadius() const { return radius_; }
    void setRadius(int pixels) { radius_ = pixels; }
    DRAWTYPE getDrawType() const { return drawType_; }
    void setDrawType(DRAWTYPE type) { drawType_ = type; }
    /// How many samples the sprite painted last has had since its texture was brought up to date.
    int getDrawLockNum() const { return drawLockNum_; }
    void setDrawLockNum(int samples) { drawLockNum_ = samples; }

protected:
    /// Calls `paint` with each pixel of `rects_` that lies in the init image, and notes them in `changed_`.
    template <class Paint>
    void forEachPixel(const Paint& paint);

    std::vector<DrawRect> rects_;
    /// The box around what the last pass painted, if anything.
    std::optional<Rect> changed_;
    ImageCache initImages_;

private:
    ImageCache drawImages_;
    Image* initImage_ = nullptr;
    Image* drawImage_ = nullptr;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAW_COPY;
    int drawLockNum_ = 0;
};

// One class for each way of painting. Both images must be set, and of one size.

class DrawClearManager : public DrawImageManager {
public:
    void drawClearData();
    void drawClearImage(int x, int y);
};

class DrawCoverManager : public DrawClearManager {
public:
    void drawCoverData();
    void drawCoverImage(const DrawRect& rect, int x, int y);
};

class DrawCopyManager : public DrawCoverManager {
public:
    void drawCopyData();
    void drawCopyImage(int x, int y);
};

}  // namespace game
