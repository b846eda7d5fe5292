/*
 * Paints on pictures with the drawing tools and reads single pixels back from a screenshot. Each
 * picture is a file written by the test, blue with one black line, and its path also tells the
 * tools which picture to work on. The easel begins and ends strokes through DrawManager, while
 * moves go to the tool a test has set. A tool therefore acts on moves alone, and has to be set
 * before the first one.
 */
#include "engine/base/errors.h"
#include "kit/draw_manager.h"
#include "kit/pixel_tools.h"
#include "support/kit_test.h"

namespace game {
namespace {

// Blue and red share no channel, so a blend can be read as two separate shares.
constexpr Pixel kBare{0, 0, 250, 255};
constexpr Pixel kPaint{250, 0, 0, 255};

/// Hands the finger to whichever tool a test wants.
class Easel : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override {
        DrawManager::getInstance().onDrawBegan(touch.location);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { tool(touch); }
    void onTouchEnded(const Touch&) override { DrawManager::getInstance().onDrawEnd(); }

    std::function<void(const Touch&)> tool;
};

class Painting : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        easel = &openEmptyScene().addNew<Easel>();
    }

    // Saves the picture under the data folder and returns its path. The black line is 30 from the
    // right edge, so in a picture 200 wide it is at 170.
    std::string picture(const std::string& name, Pixel color, int width = 200) const {
        Image image(width, 200);
        std::ranges::fill(image.pixels(), color);
        for (int row = 0; row < 200; ++row) image.at(width - 30, row) = {0, 0, 0, 255};
        image.save(options.dataFolder / name);
        return options.dataFolder / name;
    }
    /// A 200 x 200 picture with its corner at (left, 300) and a black line 170 from its left edge.
    Sprite& hang(const std::string& name, float left) const {
        // The position is the centre: left 200 gives x from 200 to 400 and y from 300 to 500.
        auto& sprite = easel->addNew<Sprite>(picture(name, kBare));
        sprite.setPosition({left + 100, 400});
        return sprite;
    }
    void brush(const std::vector<Sprite*>& sprites, DRAWTYPE type = DRAW_COPY, int paintWidth = 200) const {
        // Captured by value, as the tool outlives this call. The paint file is written once, here,
        // not on each move.
        easel->tool = [=, paint = picture("paint.png", kPaint, paintWidth)](const Touch& touch) {
            for (Sprite* sprite : sprites)
                DrawManager::getInstance().drawImage(sprite, touch.location, sprite->picture(), paint, type, 15, true);
        };
    }
    Pixel at(Vec2 point) { return pixelAt(screenshot(), point); }

    Easel* easel = nullptr;
};

TEST_F(Painting, EverySpriteHasItsGapsFilledAndShowsByItsThirdSampleAndAtTheEnd) {
    brush({&hang("left.png", 200), &hang("right.png", 400)});
    driver().down({210, 400});
    // One jump across both pictures, so the paint between its ends has to be filled in. It shows
    // only after the third move, as the bare pixel below tells.
    driver().move({590, 400});
    driver().move({590, 401});
    EXPECT_EQ(at({300, 400}), kBare);
    driver().move({597, 402});
    for (const float x : {220, 300, 420, 560}) EXPECT_EQ(at({x, 410}), kPaint) << x;
    // The stroke along y = 400 covers 410 but not 420.
    EXPECT_EQ(at({300, 420}), kBare);

    // A single move after the last showing; lifting the finger has to show it without waiting for
    // more.
    driver().move({597, 480});
    driver().up({597, 480});
    EXPECT_EQ(at({590, 480}), kPaint);
    // The stroke ended 3 from the right edge at x = 600, and this point is 2 from the left edge. A
    // row index running over the edge would colour it.
    EXPECT_EQ(at({402, 480}), kBare) << "paint has wrapped round the picture's edge";
}

TEST_F(Painting, PaintLastsUntilThePictureIsCleared) {
    Sprite& sprite = hang("face.png", 200);
    brush({&sprite});
    // A separate stroke from the next one, so the middle at y = 400 stays bare.
    drag({220, 320}, {221, 320});
    drag({220, 480}, {221, 480});
    EXPECT_EQ(at({220, 320}), kPaint);
    EXPECT_EQ(at({220, 400}), kBare);
    DrawManager::getInstance().clearDrawImage(sprite.picture());
    // The new stroke shows the picture again and must not bring back the paint that was cleared.
    drag({220, 480}, {221, 480});
    EXPECT_EQ(at({220, 320}), kBare);
}

TEST_F(Painting, SoftModesBlendAndASourceOfAnotherSizeIsRefused) {
    Sprite& sprite = hang("face.png", 200);
    brush({&sprite}, DRAW_CLEAR);
    // A drag to the same point in one step: the tool needs a move, but a single one.
    drag({220, 320}, {220, 320}, 1);
    // Two fifths of the paint over three fifths of the picture: 250 x 0.4 = 100 red and 250 x 0.6
    // = 150 blue.
    EXPECT_THAT(at({225, 325}), IsColor(100, 0, 150, 255));
    brush({&sprite}, DRAW_COVER);
    drag({220, 450}, {220, 450}, 1);
    // About a third of the paint, 83 of 250, with about two thirds of the blue left.
    EXPECT_THAT(at({226, 457}), IsColor(83, 0, 166, 255));

    // This source is 50 wide and the picture 200, so nothing is drawn and the error names the
    // file.
    DrawManager::getInstance().drawImage(&sprite, {390, 400}, sprite.picture(), picture("small.png", kPaint, 50),
                                         DRAW_COPY, 15, true);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("small.png")));
}

TEST_F(Painting, FillsStopAtOutlinesBitesGoThroughAndLinesFollowTheFinger) {
    Sprite& page = hang("page.png", 200);
    ColorManager::getInstance().addColorImage(page, page.picture());
    easel->tool = [](const Touch& touch) { ColorManager::getInstance().drawColor(touch.location, {250, 0, 0}); };
    // The outline runs at x = 200 + 170 = 370, so the fill reaches 360 and stops before 380.
    drag({220, 320}, {220, 320}, 1);
    EXPECT_EQ(at({360, 490}), kPaint);
    EXPECT_EQ(at({380, 490}), kBare);
    ColorManager::getInstance().drawCircleColor({365, 400}, {0, 250, 0});
    // Points on both sides of the line now match, so it does not hold this kind of fill back.
    EXPECT_EQ(at({380, 490}), at({210, 310}));

    Sprite& cake = hang("cake.png", 500);
    easel->tool = [&](const Touch& touch) { EatManager::getInstance().onClick(touch, 20, cake); };
    drag({505, 400}, {505, 400}, 1);
    // 15 from the bite's centre and within its 20, so the empty scene shows through; the next
    // point, 25 away, is untouched.
    EXPECT_EQ(at({520, 400}), at({20, 20})) << "the bite shows what lies behind the cake";
    EXPECT_EQ(at({530, 400}), kBare);

    DrawLineManager& pen = DrawLineManager::getInstance();
    pen.addDraw(*easel);
    // Called by hand, since the easel's touch begins a stroke in DrawManager and not in the pen.
    pen.onDrawBegin({200, 600});
    easel->tool = [&](const Touch& touch) { pen.onDrawMove(touch.location, 6, {250, 0, 0}); };
    drag({200, 600}, {400, 600});
    EXPECT_EQ(at({300, 601}), kPaint);
    // The line is not part of any picture and goes with the pen's drawing.
    pen.removeDraw();
    EXPECT_NE(at({300, 601}), kPaint);
}

}  // namespace
}  // namespace game
