#pragma once

#include "engine/scene/strokes.h"
#include "kit/image_cache.h"

namespace game {

/// A colouring book: fills opaque areas of one colour, up to their black outlines.
class ColorManager : public Singleton<ColorManager> {
public:
    void addColorImage(Sprite& sprite, const std::string& file);
    /// Fills the area under the finger.
    void drawColor(Vec2 worldPoint, Color color);
    /// Fills the areas under a broad fingertip, so that small ones are easy to hit.
    void drawCircleColor(Vec2 worldPoint, Color color);

    /// Takes the pixel's colour as the one to replace. False outside the picture and on an outline.
    bool onClickColor(int x, int y);
    /// Recolours one pixel and marks it as filled, if it has the colour to replace.
    bool drawImage(int x, int y, Color color);
    /// Spreads the colour outwards from a point of the picture.
    void decodeDrawImage(Vec2 point, Color color);
    /// Takes the marks off, ready for the next fill.
    void drawImageEnd();

private:
    void fill(Vec2 worldPoint, const std::vector<Vec2>& offsets, Color color);

    Image image_;
    Weak<Sprite> sprite_;
    Color seed_;
};

/// Takes round bites out of a sprite's picture.
class EatManager : public Singleton<EatManager> {
public:
    void onClick(const Touch& touch, int radius, Sprite& sprite);

    void addEatSprtie(Sprite& sprite);
    void addEatImage(const std::string& file) { file_ = file; }
    /// Clears one pixel of the current picture.
    void onChangeRGB(int x, int y);
    Image& getInitImageIcon(const std::string& file) { return images_.get(file); }
    /// Makes the picture whole again.
    void clearDrawImage(const std::string& file) { images_.forget(file); }

private:
    ImageCache images_;
    std::string file_;
    Weak<Sprite> sprite_;
};

/// Free-hand lines.
class DrawLineManager : public Singleton<DrawLineManager> {
public:
    void addDraw(Node& parent) { sheet_ = parent.addNew<DrawNode>(); }
    void removeDraw();
    void onDrawBegin(Vec2 worldPoint);
    void onDrawMove(Vec2 worldPoint, int width, Color color);

private:
    Weak<DrawNode> sheet_;
    Vec2 lastPoint_;
};

}  // namespace game
