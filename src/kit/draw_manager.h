#pragma once

#include "kit/brush.h"

namespace game {

/// Paints sprites along the finger's path. A stroke is `onDrawBegan`, a `drawImage` for each move and each sprite, and
/// `onDrawEnd`. The sprite must show its picture at one unit to a pixel.
class DrawManager : public DrawCopyManager, public Singleton<DrawManager> {
public:
    void onDrawBegan(Vec2 worldPoint);
    /// Paints the picture `initFile` with the pixels of `drawFile`, from where the stroke last was on this sprite up to
    /// the point. The sprite shows the result at every third call.
    void drawImage(Sprite* sprite, Vec2 worldPoint, const std::string& initFile, const std::string& drawFile,
                   DRAWTYPE type, int radius, bool isAuto);
    /// Shows whatever paint is not on screen yet.
    void onDrawEnd();

    /// Undoes all painting on the picture. Sprites keep what they show until they are painted again.
    void clearDrawImage(const std::string& file);
    /// Paints the whole picture with another.
    void drawImageAll(const std::string& file, const std::string& otherFile);

    // These turn one move, in the sprite's space, into areas to paint.
    void decodeDrawImage(Vec2 from, Vec2 to);
    /// The brush's disc.
    void decodePointVector(Vec2 center);
    /// One bar across the path, which runs mostly up or down if `stepY`.
    void decodeLineVector(Vec2 center, bool stepY);

private:
    /// A sprite that is being painted.
    struct Canvas {
        Weak<Sprite> sprite;
        std::string file;
        Vec2 lastPoint;
        Ref<Texture> texture;
        std::optional<Rect> unshown;
        int samples = 0;
    };

    Canvas& canvasOf(Sprite& sprite, const std::string& file);
    void paintRects();
    void show(Canvas& canvas);

    std::vector<Canvas> canvases_;
    Vec2 strokeStart_;
};

}  // namespace game
