/*
 * Draws small scenes and compares the pixels that come back, from single blends up to whole images
 * made by two ways of drawing. The fixture writes pictures into a folder, and sprites find them
 * there by name through the texture cache; a case then reads points or whole images from the
 * window, a screenshot or a render texture. Scene positions count from the bottom left of a 400 by
 * 300 area with y upwards, while image rows run downwards. Renderer, window and cache are reached
 * through global functions, so a case that resizes the window sets it back.
 */
#include <SDL.h>
#include <zlib.h>

#include "engine/render/png.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/grid_node.h"
#include "engine/scene/strokes.h"
#include "engine/ui/loading_bar.h"
#include "support/engine_test.h"

namespace game {
namespace {

// Adds picture files and coloured squares to the engine fixture. What it writes goes into the
// fixture's folder, under names that the cache and Image::load then look up.
class Drawing : public EngineTest {
protected:
    /// Writes a picture as the baker does, with its size in design units, and answers its name.
    std::string bakedPicture(const std::string& name, const Image& image) const {
        std::string file = encodePng(image);
        // A PNG tEXt chunk built by hand: the type, a keyword, a zero byte and the text. The
        // stored length counts only what follows the four letters of the type, hence the minus 4
        // below, while the checksum covers the type as well.
        const std::string body = "tEXtDesignSize" + std::string(1, '\0') + std::to_string(image.size().width) + " " +
                                 std::to_string(image.size().height);
        std::string length(4, '\0');
        std::string crc(4, '\0');
        const auto crcValue = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        // PNG stores both numbers highest byte first. The shifts run 24, 16, 8, 0, so a length of
        // 300 would become the bytes 0, 0, 1, 44.
        for (int i = 0; i < 4; ++i) {
            length[i] = static_cast<char>((body.size() - 4) >> (24 - 8 * i) & 0xff);
            crc[i] = static_cast<char>(crcValue >> (24 - 8 * i) & 0xff);
        }
        // After the signature and the header.
        file.insert(8 + 25, length + body + crc);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its name is handed out.
        std::ofstream(folder.path() / name, std::ios::binary) << file;
        return name;
    }

    /// Leaves the window as a frame before might have, in a colour that must not show through the next.
    static void dirtyWindow() {
        SDL_Renderer* device = renderer().device().get();
        // A null target is the window itself; without this the clear would go to whatever texture
        // was the target last.
        SDL_SetRenderTarget(device, nullptr);
        SDL_SetRenderDrawColor(device, 255, 0, 0, 255);
        SDL_RenderClear(device);
    }

    // Adds a square of 100 units centred on the position, which counts in the parent's own
    // coordinates; for a sprite these start at its lower left corner. Each square gets a file name
    // of its own, since the cache would answer a repeated name with the earlier picture and its
    // colour.
    Sprite& addSquare(Node& parent, Pixel color, Vec2 position, int zOrder = 0) {
        Sprite& square =
            parent.add(create<Sprite>(plainPicture(std::to_string(++pictures_) + ".png", 100, color)), zOrder);
        square.setPosition(position);
        return square;
    }

private:
    // Starts at zero in every case, because gtest builds a new fixture object for each; the first
    // square is therefore 1.png, a name one case below relies on.
    int pictures_ = 0;
};

TEST_F(Drawing, BlendsInOrderAndPassesOpacityDownOnlyWhenAsked) {
    Sprite& parent = addSquare(scene(), kRed, {100, 100});
    addSquare(parent, {0, 0, 255, 255}, {0, 50}, -1);
    // The parent spans 50 to 150, so this child is centred on 150, 100 and covers 100 to 200. The
    // blue one covers 0 to 100 but has a lower z-order, so at 70, 100 the red parent hides it.
    addSquare(parent, {0, 255, 0, 128}, {100, 50});
    EXPECT_EQ(drawnAt({70, 100}), kRed);
    EXPECT_THAT(drawnAt({130, 100}), IsColor(127, 128, 0, 255));

    parent.setOpacity(0);
    // The parent is gone but its child still blends, now over black. Once the parent tints its
    // children, its zero opacity reaches the child too.
    EXPECT_THAT(drawnAt({130, 100}), IsColor(0, 128, 0, 255));
    parent.setTintsChildren(true);
    EXPECT_EQ(drawnAt({130, 100}), kBlack);
}

TEST_F(Drawing, ASeeThroughLineBlendsWithWhatLiesBehindIt) {
    addSquare(scene(), kRed, {200, 150}).setScale(4);
    auto& line = scene().addNew<DrawNode>();
    line.setLineWidth(10);
    line.drawLine({200, 0}, {200, 300}, {0, 255, 0});
    // The line is drawn in opaque green, so its transparency comes from the node alone: 128 of
    // green over 127 of red.
    line.setOpacity(128);
    EXPECT_THAT(pixelAt(drawnInWindow(), {200, 150}), IsColor(127, 128, 0, 255));
    EXPECT_THAT(drawnAt({200, 150}), IsColor(127, 128, 0, 255));
}

TEST_F(Drawing, ABackgroundLooksTheSameAroundAnOpaquePicture) {
    Image ramp(100, 75);
    for (int i = 0; i < 100 * 75; ++i)
        ramp.pixels()[i] = {static_cast<std::uint8_t>(i % 100 * 2), static_cast<std::uint8_t>(i / 100 * 3), 0, 255};
    auto& background = scene().addNew<Sprite>(Texture::trimmedFrom(ramp));
    background.setPosition(windowSize().center());
    background.setScale(4);
    const Image alone = screenshot();

    addSquare(scene(), {0, 0, 255, 255}, {150.5f, 100.3f});
    const Image covered = screenshot();
    int hidden = 0;
    for (size_t i = 0; i < alone.pixels().size(); ++i) {
        const Pixel before = alone.pixels()[i];
        hidden += covered.pixels()[i].b == 255;
        if (covered.pixels()[i].b != 255) {
            // A pixel not fully blue must match the bare background, so an edge pixel mixed from
            // both would fail here.
            ASSERT_THAT(covered.pixels()[i], IsColor(before.r, before.g, 0, 255)) << i;
        }
    }
    // Placed off the pixel grid, the square still takes whole pixels: the 100 columns whose
    // centres lie from 100.5 up to 200.5, and as many rows.
    EXPECT_EQ(hidden, 100 * 100);
}

TEST_F(Drawing, APictureWithClearMarginsKeepsItsSizeAndItsPlace) {
    Image image(100, 100);
    // Row 10 from the top of a 100-high picture whose bottom is at 0 lies at y 89, so 70, 89 is
    // the top left pixel of the paint. The two black points are its neighbours to the left and
    // above, which would turn red if trimming moved the picture by a pixel.
    for (int row = 10; row < 20; ++row) std::fill_n(&image.at(70, row), 10, kRed);
    image.save(folder.path() / "corner.png");
    auto& sprite = scene().addNew<Sprite>("corner.png");
    sprite.setPosition({50, 50});
    EXPECT_EQ(sprite.size(), (Size{100, 100}));
    EXPECT_EQ(drawnAt({70, 89}), kRed);
    EXPECT_EQ(drawnAt({69, 89}), kBlack);
    EXPECT_EQ(drawnAt({70, 90}), kBlack);
}

/// Two pixels to a design unit, in stripes of two colours a pixel wide with a soft edge, on an odd number of pixels in
/// a clear margin.
Image densePicture() {
    Image image(80, 60, {40, 30}, std::vector<Pixel>(80 * 60));
    // The paint is 51 columns by 41 rows and starts at odd offsets, so neither its edges nor its
    // size fall on blocks of two by two.
    for (int row = 9; row < 50; ++row) {
        for (int x = 13; x < 64; ++x)
            image.at(x, row) = x % 2 == 0 ? Pixel{200, 40, 0, 255}
                                          : Pixel{0, 90, 250, row < 12 ? std::uint8_t{100} : std::uint8_t{255}};
    }
    return image;
}

TEST_F(Drawing, APictureTwiceAsDenseAsTheWindowShowsIsKeptAtHalfSizeAndLooksTheSame) {
    const Image image = densePicture();
    const Ref<Texture> whole = Texture::trimmedFrom(image);
    // The second argument is the density that must remain. Halving two pixels to a unit leaves
    // exactly 1, which is enough for 1 but not for 1.01.
    const Ref<Texture> halved = Texture::trimmedFrom(image, 1);
    EXPECT_FALSE(whole->isHalved());
    ASSERT_TRUE(halved->isHalved());
    EXPECT_FALSE(Texture::trimmedFrom(image, 1.01f)->isHalved());
    EXPECT_EQ(halved->size(), whole->size());
    // Half the width and height would be a quarter of the bytes; a factor of three leaves room for
    // the odd edges.
    EXPECT_LT(halved->bytes() * 3, whole->bytes());
    EXPECT_FLOAT_EQ(halved->density(), 1);

    // Drawn where a design unit covers a pixel, both look the same, each pixel the mean of four.
    auto& sprite = scene().addNew<Sprite>(whole);
    sprite.setPosition({100, 100});
    const Image wanted = screenshot();
    // Only the texture changes between the shots, so any difference comes from the halving.
    sprite.setTexture(halved);
    const Image got = screenshot();
    int painted = 0;
    for (size_t i = 0; i < wanted.pixels().size(); ++i) {
        ASSERT_THAT(got.pixels()[i], IsColor(wanted.pixels()[i].r, wanted.pixels()[i].g, wanted.pixels()[i].b, 255))
            << i;
        painted += wanted.pixels()[i] != kBlack;
    }
    EXPECT_GT(painted, 20 * 20);
    // The mean of the two stripes: 200 and 0 give 100, 40 and 90 give 65, 0 and 250 give 125.
    EXPECT_THAT(pixelAt(got, {100, 100}), IsColor(100, 65, 125, 255));
}

/// A large clear picture, `density` pixels to a design unit, with two soft blots in opposite corners and, a little
/// way from the first, a lone pixel of the faintest paint.
Image sparsePicture(int density) {
    const int side = 300 * density;
    Image image(side, side, {300, 300}, std::vector<Pixel>(static_cast<size_t>(side) * side));
    for (int row = 0; row < side; ++row) {
        for (int x = 0; x < side; ++x) {
            const Vec2 at{static_cast<float>(x) / static_cast<float>(density),
                          static_cast<float>(row) / static_cast<float>(density)};
            for (const Vec2 centre : {Vec2{45, 50}, Vec2{250, 240}}) {
                // Opaque up to 29 units from the centre and clear from 30, with a ramp between: at
                // 29.5 the fade is 0.5 and the alpha 127.
                const float fade = std::clamp(30 - (at - centre).length(), 0.0f, 1.0f);
                if (fade > 0) image.at(x, row) = {250, 120, 40, static_cast<std::uint8_t>(255 * fade)};
            }
        }
    }
    // It lies 65 units from the first centre, well outside that blot, so a cut that kept only the
    // large shapes would lose it.
    image.at(110 * density, 50 * density) = {255, 255, 255, 40};
    return image;
}

TEST_F(Drawing, APictureLeavesOutItsClearCellsAndLooksTheSame) {
    // Shoots one sprite with each texture in turn and then removes it, so that the next pair
    // starts from an empty scene. The first shot must be taken before the texture is swapped.
    const auto drawnBoth = [&](const Ref<Texture>& wanted, const Ref<Texture>& cut, float scale, Vec2 position) {
        auto& sprite = scene().addNew<Sprite>(wanted);
        sprite.setScale(scale);
        sprite.setPosition(position);
        std::pair shots{screenshot(), Image()};
        sprite.setTexture(cut);
        shots.second = screenshot();
        sprite.removeFromParent();
        return shots;
    };
    const auto expectSame = [](const std::pair<Image, Image>& shots) {
        int painted = 0;
        for (size_t i = 0; i < shots.first.pixels().size(); ++i) {
            const Pixel wanted = shots.first.pixels()[i];
            ASSERT_THAT(shots.second.pixels()[i], IsColor(wanted.r, wanted.g, wanted.b, 255)) << i;
            painted += wanted != kBlack;
        }
        // Two black images would also match, so some paint is required.
        EXPECT_GT(painted, 2 * 20 * 20);
    };
    const auto paintedArea = [](const Texture& texture) {
        float area = 0;
        // Sums the parts that are drawn, which is what shows how much was left out.
        for (const Rect& part : texture.paintedParts()) area += part.size().width * part.size().height;
        return area;
    };

    const Image image = sparsePicture(1);
    const Ref<Texture> cut = Texture::trimmedFrom(image);
    ASSERT_FALSE(cut->paintedParts().empty());
    const Size stored = cut->storedArea().size();
    EXPECT_LT(paintedArea(*cut), stored.width * stored.height / 3);
    // Fractional scales and places put the borders of cells between pixels, where a gap or a
    // double blend would show; the negative scale mirrors the picture, and its cells must move
    // with it.
    for (const auto& [scale, position] : {std::pair{1.0f, Vec2{200, 150}},
                                          {0.63f, {150.4f, 100.7f}},
                                          {1.37f, {210.6f, 140.2f}},
                                          {-1.0f, {190.5f, 160}}}) {
        SCOPED_TRACE(scale);
        expectSame(drawnBoth(Texture::fromImage(image), cut, scale, position));
    }
    // Halved, its cells are of the halved pixels, and it looks as the whole picture does.
    const Ref<Texture> halvedCut = Texture::trimmedFrom(sparsePicture(2), 1);
    ASSERT_TRUE(halvedCut->isHalved());
    EXPECT_NEAR(paintedArea(*halvedCut), paintedArea(*cut), stored.width * stored.height / 20);
    expectSame(drawnBoth(Texture::fromImage(sparsePicture(2)), halvedCut, 1, {200, 150}));

    // A picture with too little to leave out is drawn in one piece.
    Image full = sparsePicture(1);
    // With an alpha of at least 1 everywhere, no cell is fully clear and there is nothing to cut.
    for (Pixel& pixel : full.pixels()) pixel.a = std::max<std::uint8_t>(pixel.a, 1);
    EXPECT_TRUE(Texture::trimmedFrom(full)->paintedParts().empty());
}

TEST_F(Drawing, APictureIsLoadedFinelyEnoughForAZoomedSceneAndAGrownWindow) {
    const std::string name = bakedPicture("dense.png", densePicture());
    const Ref<Texture> first = textures().get(name);
    ASSERT_TRUE(first && first->isHalved());

    // At a zoom of 2 a unit covers two window pixels, so the halved copy is too coarse and the
    // same name gives a new texture. Holding the first one keeps the two addresses distinct.
    textures().setLargestZoom(2);
    const Ref<Texture> zoomed = textures().get(name);
    EXPECT_NE(zoomed, first);
    EXPECT_FALSE(zoomed->isHalved());
    // Lowering the zoom does not bring the coarser copy back. It must be lowered before the window
    // cases too, since a zoom of 2 would need the full density in the 400 wide window at the end.
    textures().setLargestZoom(1);
    EXPECT_EQ(textures().get(name), zoomed);

    // Loaded while the window was smaller, and loaded again where it is once the window has grown past it.
    SDL_Window* window = SDL_RenderGetWindow(renderer().device().get());
    textures().refit();
    SDL_SetWindowSize(window, 200, 150);
    textures().refit();
    const Ref<Texture> small = textures().get(bakedPicture("other.png", densePicture()));
    ASSERT_TRUE(small->isHalved());
    SDL_SetWindowSize(window, 800, 600);
    textures().refit();
    // The refit reloads into the same object, so whoever holds the texture gets the finer pixels
    // without asking again; the cache still answers with that object below.
    EXPECT_FALSE(small->isHalved());
    EXPECT_FLOAT_EQ(small->density(), 2);
    EXPECT_EQ(textures().get("other.png"), small);

    // A window grown only taller shows the game no larger, between bars.
    SDL_SetWindowSize(window, 400, 900);
    textures().refit();
    // A 400 by 900 window still gives the game 400 by 300, one pixel to a unit, so half the
    // density is enough.
    EXPECT_TRUE(textures().get(bakedPicture("tall.png", densePicture()))->isHalved());
    SDL_SetWindowSize(window, 400, 300);
}

TEST_F(Drawing, APhotoOfALargeWindowIsSavedWhole) {
    // Large enough to be packed in many bands at once; read back by another decoder.
    Image photo(1280, 800);
    for (int row = 0; row < photo.height(); ++row) {
        for (int x = 0; x < photo.width(); ++x) {
            // The cast keeps the value modulo 256: at x 100 and row 10, 10070 / 13 is 774, stored
            // as 6. Neighbouring rows differ, so bands joined in the wrong order would not compare
            // equal.
            const auto wave = static_cast<std::uint8_t>((x * x + row * 7) / 13);
            photo.at(x, row) = {wave, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(x ^ row), 255};
        }
    }
    ASSERT_TRUE(photo.save(folder.path() / "photo.png"));
    const std::optional<Image> read = Image::load("photo.png");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), photo.width());
    EXPECT_TRUE(read->pixels() == photo.pixels());
}

TEST_F(Drawing, APictureUnpackedElsewhereIsFinishedAtItsFirstUseOrAtTheEndOfTheFrame) {
    const Image image = sparsePicture(2);
    const Ref<Texture> asked = textures().get(bakedPicture("sparse.png", image));
    // The texture is returned before its pixels are ready, yet its size of 300 by 300 units is
    // already known.
    ASSERT_TRUE(asked->isPending());
    EXPECT_EQ(asked->size(), image.size());

    // Drawn into a picture in the very frame that asked for it, as a photo or a copy of a node may be.
    Sprite& sprite = scene().addNew<Sprite>(asked);
    sprite.setPosition(windowSize().center());
    const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
    // Capturing needs the pixels at once, so this has to finish the texture rather than draw it
    // empty; the opaque pixel looked for below proves that it did.
    picture->capture(sprite);
    EXPECT_FALSE(asked->isPending());
    const Image firstUse = picture->readImage();
    EXPECT_TRUE(std::ranges::any_of(firstUse.pixels(), [](Pixel pixel) { return pixel.a == 255; }));

    // A second name for the same image, as the cache would answer the first name with the finished
    // texture.
    const Ref<Texture> again = textures().get(bakedPicture("sparse-again.png", image));
    sprite.setTexture(again);
    step();
    EXPECT_FALSE(again->isPending());
    // Cleared so that nothing left from the first capture can pass for the second.
    picture->clear();
    picture->capture(sprite);
    EXPECT_TRUE(picture->readImage().pixels() == firstUse.pixels());
}

TEST_F(Drawing, StillPicturesAreShownFromOneCopyThatLooksAsIfDrawnAfreshAndFollowsEveryChange) {
    // Window and fresh picture agree within what blending a copy rounds differently.
    const auto expectLikeFresh = [&](const std::string& when) {
        SCOPED_TRACE(when);
        // Draws to the window first and then afresh, with no change to the scene in between. Every
        // call is thus also one more frame in which the still sprites have not moved.
        const Image window = drawnInWindow();
        const Image fresh = screenshot();
        ASSERT_EQ(window.pixels().size(), fresh.pixels().size());
        EXPECT_EQ(differentPixels(window, fresh), 0);
    };
    Image ramp(100, 75);
    for (int i = 0; i < 100 * 75; ++i)
        ramp.pixels()[i] = {static_cast<std::uint8_t>(i % 100 * 2), static_cast<std::uint8_t>(i / 100 * 3), 90, 255};

    for (const bool moverBehind : {false, true}) {
        SCOPED_TRACE(moverBehind ? "something moves behind" : "all behind stands still");
        scene().removeChildren();
        // Added first, so it lies behind everything. The background is then scaled to 240 by 180
        // instead of 400 by 300, which leaves the moving square partly in view around it.
        Sprite* behind = moverBehind ? &addSquare(scene(), {250, 250, 0, 255}, {60, 60}) : nullptr;
        auto& background = scene().addNew<Sprite>(Texture::fromImage(ramp));
        background.setPosition(windowSize().center());
        background.setScale(moverBehind ? 2.4f : 4.0f);
        std::vector<Sprite*> still;
        for (const Pixel color : {Pixel{255, 0, 0, 140}, {0, 255, 0, 100}, {0, 0, 255, 160}, {255, 255, 255, 60}}) {
            // The squares overlap and are all see-through, so a copy that blended them in another
            // order or twice would show.
            Sprite& square = addSquare(scene(), color, {180.3f + 10 * static_cast<float>(still.size()), 140.6f});
            square.setScale(2);
            still.push_back(&square);
        }
        Sprite& mover = addSquare(scene(), {0, 200, 200, 200}, {100, 100});

        for (int frame = 0; frame < 4; ++frame) {
            mover.setPosition({100 + 13.4f * static_cast<float>(frame), 100});
            if (behind) behind->setPosition({60 + 7.3f * static_cast<float>(frame), 60});
            expectLikeFresh("frame " + std::to_string(frame));
        }
        // The background and the four squares; the mover in front is not counted, nor is the one
        // behind.
        EXPECT_EQ(renderer().quadsShownStill(), 5);

        still[1]->setOpacity(30);
        expectLikeFresh("a still picture fades");
        still[1]->setPosition({230, 140.6f});
        expectLikeFresh("a still picture moves");
        Image changed = ramp;
        std::ranges::fill(changed.pixels(), Pixel{10, 20, 30, 255});
        // The sprite keeps the same texture object here, so a copy refreshed only when a sprite or
        // its texture pointer changes would go on showing the old pixels.
        background.texture()->update(changed, {10, 10, 30, 20});
        expectLikeFresh("a still picture is painted over");
        still[2]->setVisible(false);
        expectLikeFresh("a still picture is hidden");
        // Nothing has changed since the last frame, which lets sprites count as still again before
        // the check that follows.
        expectLikeFresh("and the rest stand still again");
        EXPECT_GT(renderer().quadsShownStill(), 0);
    }
}

TEST_F(Drawing, ARenderTextureKeepsScreenPlacesAndSoftEdgesAndOutlivesItsParent) {
    Node& holder = scene().addNew<Node>();
    holder.setPosition({100, 0});
    Sprite& veil = addSquare(holder, {255, 200, 0, 64}, {0, 250});
    const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
    picture->capture(veil);
    // The veil is at x 0 in a holder at 100, and is captured where it appears on screen. The
    // colour reads back at full strength beside its alpha of 64, not multiplied by it.
    EXPECT_THAT(pixelAt(picture->readImage(), {100, 250}), IsColor(255, 200, 0, 64));
    EXPECT_EQ(pixelAt(picture->readImage(), {100, 50}).a, 0);

    // The holder leaves the scene with the picture in it; the reference held here keeps the
    // picture alive so that it can be added again.
    holder.add(picture);
    holder.removeFromParent();
    step();
    scene().add(picture).setPosition(windowSize().center());
    // Over black an alpha of 64 gives 64 of the 255 red and 50 of the 200 green.
    EXPECT_THAT(drawnAt({100, 250}), IsColor(64, 50, 0, 255));

    ASSERT_TRUE(picture->printSaveToFile(folder.path() / "saved.png"));
    EXPECT_THAT(pixelAt(Image::load("saved.png").value(), {100, 250}), IsColor(255, 200, 0, 64));
    // On Linux this device opens but refuses every write for lack of space, so the failure comes
    // while writing, not on opening. It must be returned and reported exactly once.
    EXPECT_FALSE(picture->printSaveToFile("/dev/full"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("/dev/full")));
}

TEST_F(Drawing, ALiftedNodeIsDrawnAboveTheRestOfWhatLiftsItAndNoHigher) {
    constexpr Pixel kBlue{0, 0, 255, 255};
    Node& crowd = scene().addNew<Node>();
    Sprite& first = addSquare(crowd, kRed, {100, 100});
    // The bubble covers 100 to 200 across, and the green square added later covers 140 to 240. At
    // 170, 100 the two overlap outside the red parent, so the colour there tells which is on top.
    Sprite& bubble = addSquare(first, kBlue, {100, 50});
    addSquare(crowd, kGreen, {190, 100});
    addSquare(scene(), kBlack, {150, 190});
    const Vec2 underTheNext{170, 100};
    const Vec2 underTheCover{150, 140};

    bubble.setLifted(true);
    EXPECT_EQ(drawnAt(underTheNext), kGreen) << "lifted only within a node that lifts";
    crowd.setLiftsDescendants(true);
    EXPECT_EQ(drawnAt(underTheNext), kBlue);
    // The black cover is a sibling of the crowd and comes after it, so lifting inside the crowd
    // must not pass it.
    EXPECT_EQ(drawnAt(underTheCover), kBlack);
    EXPECT_EQ(drawnAt({60, 100}), kRed);

    // A render texture draws what it captures in its place, as it is.
    const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
    picture->capture(crowd);
    EXPECT_EQ(pixelAt(picture->readImage(), underTheNext), kBlue);
    picture->capture(first);
    EXPECT_EQ(pixelAt(picture->readImage(), underTheNext), kBlue);
}

// Encoding ahead may have stopped after any band of rows, and may have begun before the picture last changed.
TEST_F(Drawing, APictureEncodedAheadIsSavedAsItIsAtTheSave) {
    for (const int framesAhead : {0, 1, 2, 4, 30}) {
        SCOPED_TRACE(framesAhead);
        const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
        picture->capture(addSquare(scene(), {255, 200, 0, 64}, {100, 250}));
        for (int frame = 0; frame < framesAhead; ++frame) picture->encodeAhead();
        ASSERT_TRUE(picture->printSaveToFile(folder.path() / "ahead.png"));
        EXPECT_EQ(Image::load("ahead.png").value().pixels(), picture->readImage().pixels());

        // Starts encoding the picture as it is before the next capture. Rows kept from this would
        // put old pixels into the second file.
        for (int frame = 0; frame < framesAhead; ++frame) picture->encodeAhead();
        picture->capture(addSquare(scene(), kRed, {300, 100}));
        picture->encodeAhead();
        ASSERT_TRUE(picture->printSaveToFile(folder.path() / "changed.png"));
        const Image changed = Image::load("changed.png").value();
        EXPECT_EQ(changed.pixels(), picture->readImage().pixels());
        EXPECT_THAT(pixelAt(changed, {300, 100}), IsColor(255, 0, 0, 255));
    }
}

TEST_F(Drawing, ChildrenFadedAsOneShowNoneThroughAnother) {
    renderer().setBackdrop({0, 0, 200, 255});
    Node& fish = scene().addNew<Node>();
    Sprite& fin = addSquare(fish, kRed, {100, 100});
    Sprite& body = addSquare(fish, kGreen, {150, 100});
    for (Sprite* part : {&fin, &body}) part->setOpacity(155);
    // The fin leaves 155 red and 78 blue; the body at 155 then lets 100 / 255 of that through,
    // which is 61 and 31.
    EXPECT_THAT(drawnAt({130, 100}), IsColor(61, 155, 31, 255)) << "part by part, the fin shows through the body";

    fish.setFadesChildrenAsOne(true);
    // Now the body hides the fin first and the result is faded once, so only green and the
    // backdrop remain: 200 * 100 / 255 is 78.
    EXPECT_THAT(drawnAt({130, 100}), IsColor(0, 155, 78, 255));
    EXPECT_THAT(drawnAt({80, 100}), IsColor(155, 0, 78, 255));
    EXPECT_EQ(fin.opacity(), 155);

    // Against the highest: a fin fainter than the body stays fainter, and one left opaque is drawn as ever.
    fin.setOpacity(100);
    // The highest opacity, 155, fades the whole, and the fin counts as 100 / 155 within it, so
    // alone it still comes to 100 over the backdrop.
    EXPECT_THAT(drawnAt({80, 100}), IsColor(100, 0, 122, 255));
    EXPECT_THAT(drawnAt({130, 100}), IsColor(0, 155, 78, 255));
    fin.setOpacity(255);
    // The highest is now 255, so the whole is not faded and the body at 155 shows the opaque fin
    // through it.
    EXPECT_THAT(drawnAt({130, 100}), IsColor(100, 155, 0, 255));

    // The holder's own opacity and colour, passed down, apply to the whole picture.
    fin.setOpacity(155);
    fish.setTintsChildren(true);
    fish.setOpacity(128);
    fish.setColor({255, 0, 255});
    // The two opacities multiply, 155 * 128 / 255 being 78, and the magenta takes all green from
    // the body. What is left is black at 78 over the backdrop: 200 * 177 / 255 is 139.
    EXPECT_THAT(drawnAt({130, 100}), IsColor(0, 0, 139, 255));
    EXPECT_THAT(drawnAt({80, 100}), IsColor(78, 0, 139, 255));
}

TEST_F(Drawing, ChildrenFadedAsOneLookAsIfFadedAloneWhereNoneOverlaps) {
    // Light, so that a dark fringe around the soft edges would show.
    renderer().setBackdrop({240, 250, 235, 255});
    Node& holder = scene().addNew<Node>();
    Sprite& blots = holder.addNew<Sprite>(Texture::trimmedFrom(sparsePicture(1)));
    blots.setScale(0.5f);
    Sprite& square = addSquare(holder, {0, 90, 250, 200}, {150, 40});
    square.setColor({255, 200, 120});
    for (Sprite* part : {&blots, &square}) part->setOpacity(155);

    // The places cover fractions of a pixel, a mirrored and enlarged holder, a turned one and one
    // partly outside the window.
    for (const auto& [position, scale, rotation] : {std::tuple{Vec2{120.4f, 140.7f}, Vec2{1, 1}, 0.0f},
                                                    {{250.5f, 150.2f}, {-1.3f, 1.3f}, 0.0f},
                                                    {{170, 160}, {0.8f, 0.8f}, 30.0f},
                                                    {{-20.2f, 250.6f}, {1, 1}, 0.0f}}) {
        SCOPED_TRACE(testing::PrintToString(position));
        holder.setPosition(position);
        holder.setScale(scale.x, scale.y);
        holder.setRotation(rotation);
        holder.setFadesChildrenAsOne(false);
        const Image alone = screenshot();
        holder.setFadesChildrenAsOne(true);
        EXPECT_EQ(differentPixels(alone, screenshot()), 0);
        EXPECT_EQ(differentPixels(alone, drawnInWindow()), 0);
    }
}

TEST_F(Drawing, TheBackdropShowsWhereNothingIsDrawnAndUnderWhatIsSeeThrough) {
    constexpr Pixel kSea{40, 120, 200, 255};
    renderer().setBackdrop(kSea);
    addSquare(scene(), {255, 0, 0, 128}, {100, 100});
    EXPECT_EQ(drawnAt({300, 200}), kSea);
    // An alpha of 128 leaves 127 / 255 of the backdrop: red 128 + 20, green 60, blue 100.
    EXPECT_THAT(drawnAt({100, 100}), IsColor(148, 60, 100, 255));
    renderer().setBackdrop(kBlack);
    EXPECT_EQ(drawnAt({300, 200}), kBlack);
}

TEST_F(Drawing, AFrameClearsWhateverItsFirstOpaquePictureLeavesShowing) {
    renderer().setBackdrop({40, 120, 200, 255});
    SDL_Renderer* device = renderer().device().get();
    Sprite& cover = addSquare(scene(), {0, 0, 250, 255}, windowSize().center());
    struct Case {
        const char* what;
        Vec2 shift;
        Vec2 scale;
        float rotation;
        int opacity;
    };
    // At scale 4 by 3 the square is exactly the size of the window. Turned by 5 degrees, even 420
    // by 320 falls short: a window corner lies about 212 along its long axis or 167 along its
    // short one, past half sides of 210 and 160.
    for (const Case& each : {Case{"hides the window", {}, {4, 3}, 0, 255},
                             {"falls short of the left edge", {3, 0}, {4, 3}, 0, 255},
                             {"is see-through", {}, {4, 3}, 0, 128},
                             {"is turned", {}, {4.2f, 3.2f}, 5, 255},
                             // Its box, or the one between opposite corners, would hide the window.
                             {"is turned, leaving two corners of the window showing", {}, {3, 12}, 10, 255}}) {
        SCOPED_TRACE(each.what);
        cover.setPosition(windowSize().center() + each.shift);
        cover.setScale(each.scale.x, each.scale.y);
        cover.setRotation(each.rotation);
        cover.setOpacity(each.opacity);
        // Must come right before the draw, so that any part neither cleared nor covered shows up
        // red.
        dirtyWindow();
        const Image window = drawnInWindow();
        EXPECT_EQ(differentPixels(window, screenshot()), 0);
    }

    // A window wider than the game: the bar beside it is cleared though the game's area is hidden.
    cover.setPosition(windowSize().center());
    cover.setScale(4, 3);
    cover.setRotation(0);
    cover.setOpacity(255);
    SDL_Window* wide = SDL_RenderGetWindow(device);
    SDL_SetWindowSize(wide, 500, 300);
    dirtyWindow();
    renderer().drawFrame([] { director().draw(); });
    // In a 500 wide window the game keeps 400, leaving 50 on either side. Column 10 lies in the
    // left bar, which must be black rather than the backdrop's colour, and column 250 is the
    // middle of the game.
    for (const auto& [x, wanted] : {std::pair{10, kBlack}, {250, Pixel{0, 0, 250, 255}}}) {
        Pixel pixel;
        const SDL_Rect one{x, 150, 1, 1};
        // This format lays the bytes out as red, green, blue, alpha on any machine, which is the
        // order Pixel is read in; one pixel makes a row of 4 bytes.
        SDL_RenderReadPixels(device, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        EXPECT_EQ(pixel, wanted) << x;
    }
    SDL_SetWindowSize(wide, 400, 300);
}

TEST_F(Drawing, AFrameThatBeginsWithinAClipShowsTheBackdropAllAroundIt) {
    constexpr Pixel kSea{40, 120, 200, 255};
    renderer().setBackdrop(kSea);
    auto& grid = scene().addNew<GridNode>();
    Sprite& square = addSquare(grid, kRed, {200, 150});
    grid.run(GridNode::fadeOutTiles(1, 8, 8));
    // Half of the effect's duration, when part of the tiles are gone and the rest are still drawn.
    step(30);
    // The first tile drawn is the first batch; the tiles of the bottom-left corner have gone.
    for (const auto& [what, scale] :
         {std::pair{"hides its first tile", 4.0f}, {"leaves its first tile showing", 0.6f}}) {
        SCOPED_TRACE(what);
        square.setScale(scale);
        dirtyWindow();
        const Image window = drawnInWindow();
        EXPECT_EQ(pixelAt(window, {5, 5}), kSea);
        EXPECT_EQ(differentPixels(window, screenshot()), 0);
    }
}

TEST_F(Drawing, TilesDissolveFromTheBottomLeft) {
    auto& grid = scene().addNew<GridNode>();
    addSquare(grid, kRed, {200, 150}).setScale(4);
    grid.run(GridNode::fadeOutTiles(1, 8, 8));
    step(30);
    // Eight tiles each way are 50 by 37.5 units, so the two points are the middles of the bottom
    // left and top right tiles, the first and last to go.
    EXPECT_EQ(drawnAt({25, 19}), kBlack);
    EXPECT_EQ(drawnAt({375, 281}), kRed);
    step(30);
    EXPECT_EQ(drawnAt({375, 281}), kBlack);
}

TEST_F(Drawing, BarsLinesAndStreaks) {
    scene().addNew<LoadingBar>(plainPicture("bar.png", 100, kRed), 30).setPosition({50, 50});
    // A bar 100 wide, centred on 50 and 30 percent full, ends at x 30.
    EXPECT_EQ(drawnAt({28, 50}), kRed);
    EXPECT_EQ(drawnAt({32, 50}), kBlack);

    auto& lines = scene().addNew<DrawNode>();
    lines.setLineWidth(10);
    lines.drawLine({200, 0}, {200, 100}, {0, 255, 0});
    // Ten units wide around x 200, the line ends at 205.
    EXPECT_EQ(drawnAt({203, 50}), kGreen);
    EXPECT_EQ(drawnAt({207, 50}), kBlack);

    scene().addNew<MotionStreak>(1, 1, 10, kWhite, "bar.png").run(sequence(place({0, 200}), moveBy(0.2f, {400, 0})));
    // The move takes 0.2 seconds, or 12 steps at sixty a second, so the streak has just passed
    // across the whole width; 60 more steps give it a second to fade.
    step(13);
    EXPECT_GT(drawnAt({200, 200}).r, 200);
    step(60);
    EXPECT_EQ(drawnAt({200, 200}), kBlack);
}

TEST_F(Drawing, PurgingFreesOnlyUnusedTextures) {
    // Weak pointers, so that the test itself keeps neither texture alive: the first is held by its
    // sprite, the second by nothing beyond the cache once this statement ends.
    const std::weak_ptr<Texture> used = addSquare(scene(), kRed, {}).texture();
    const std::weak_ptr<Texture> unused = textures().get(plainPicture("spare.png", 4, kRed));
    director().purgeCaches();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(textures().get("1.png"), used.lock());
}

TEST(Letterbox, CentresTheGameAndFlipsY) {
    // The smaller ratio wins, 600 / 300 = 2 against 2.5, so the game is 800 by 600 with 100 pixels
    // on either side. Its origin at the bottom left becomes pixel 100, 600, as window pixels count
    // downwards.
    const Affine toPixels = letterbox({400, 300}, {1000, 600});
    EXPECT_THAT(toPixels.apply(Vec2{0, 0}), IsNear({100, 600}));
    EXPECT_THAT(toPixels.inverse().apply(Vec2{900, 0}), IsNear({400, 300}));
}

}  // namespace
}  // namespace game
