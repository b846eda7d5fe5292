/*
 * Runs the bake program on small drawings and recipes in a temporary folder and loads what it
 * makes with the engine's own loaders. The baker writes into the engine's asset folder, so a test
 * can bake and then ask for the picture or layout by its plain name. Wrong recipes and repeated
 * bakes are judged by the exit status and the printed text.
 */
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/scene/layout.h"
#include "support/engine_test.h"
#include "support/programs.h"

namespace game {
namespace {

/// Bakes the folder "art" into the engine's asset folder.
class Baker : public EngineTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder.path() / "art");
        writeAsset("art/paints.svg", paints("#f00"));
        // The delimiter svg is needed: the text contains a bracket followed by a quote, after
        // #paint, which would end a plain raw string.
        writeAsset("art/scene.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 300">
            <rect id="wall" x="100" y="20" width="80" height="60" fill="url(paints.svg#paint)"/>
            <rect id="door" class="tint" display="none" x="120" y="60" width="20" height="20"/></svg>)svg");
        writeAsset("art/other.svg",
                   R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9 9"><circle r="9"/></svg>)");
        // This makes three files: scene.csb, and other1.png and other2.png from the one entry with
        // "each", where {n} becomes 1 and 2 in both the name and the density.
        writeAsset("art/all.bake.json", R"([
            {"layout": "scene.csb", "svg": "scene.svg", "children": [{"name": "wall", "group": "wall", "pivot": [100, 80],
                "children": [{"name": "door", "group": "door", "style": ".tint { fill: #0f0 }"}]}]},
            {"each": "1..2", "picture": "other{n}.png", "svg": "other.svg", "size": [30, 30], "density": "{n}"}])");
    }

    static std::string paints(const std::string& color) {
        return R"(<svg xmlns="http://www.w3.org/2000/svg"><linearGradient id="paint"><stop stop-color=")" + color +
               R"("/></linearGradient></svg>)";
    }
    ProgramResult bake() const {
        return runProgram("cd " + folder.path().string() + " && velmoranth-bake art . ledger");
    }
};

TEST_F(Baker, PutsNodesWhereTheyWereDrawnAtAnyDensity) {
    ASSERT_EQ(bake().status, 0);
    Node& root = scene().add(loadLayout("scene.csb"));
    // The drawing is 300 high with y pointing down, the scene has y pointing up: the pivot at
    // (100, 80) lands at (100, 220).
    EXPECT_THAT(root.at("wall").position(), IsNear({100, 220}));
    EXPECT_EQ(drawnAt({110, 230}), kRed);
    // The door is hidden in the drawing, so green here shows that it was baked as a group of its
    // own with the recipe's style. The next point lies 3 units left of the wall.
    EXPECT_EQ(drawnAt({130, 230}), kGreen);
    EXPECT_EQ(drawnAt({97, 230}), kBlack);

    const Image dense = Image::load("other2.png").value();
    // At density 2 the 30 units become 60 pixels, and the design size stays 30.
    EXPECT_EQ(dense.width(), 60);
    EXPECT_EQ(dense.size(), (Size{30, 30}));
}

TEST_F(Baker, FindsTranslucentShapesOnAndOffThePage) {
    // The first shape lies at x -300, off the page. The second is mirrored: 900 - 220 = 680 brings
    // it onto the page. The first gets its opacity from the group, the second from the shape
    // itself.
    writeAsset("art/mists.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 900 900">
        <g id="mist1" opacity=".5"><rect x="-300" width="20" height="20"/></g>
        <g id="mist2" transform="translate(900 400) scale(-1 1)"><rect x="200" width="20" height="20" opacity=".5"/></g>
        </svg>)svg");
    writeAsset("art/all.bake.json",
               R"({"each": "1..2", "picture": "{n}.png", "svg": "mists.svg", "group": "mist{n}"})");
    ASSERT_EQ(bake().status, 0);
    for (const char* name : {"1.png", "2.png"}) {
        const Image mist = Image::load(name).value();
        // The 20 units of the shape and a margin of 2 on both sides make 24. Half of 255, rounded
        // up, is 128.
        EXPECT_EQ(mist.size(), (Size{24, 24})) << name;
        EXPECT_THAT(mist.at(20, 20), IsColor(0, 0, 0, 128));
    }
}

TEST_F(Baker, PacksALargePictureInStripsThatReadAsAnotherDecoderReadsThem) {
    // At one pixel a unit this is large enough to be cut into eight strips of up to 63 rows, and
    // the fade and the translucent circle give many alpha values to compare.
    writeAsset("art/big.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 500">
        <linearGradient id="fade"><stop stop-color="#f80"/><stop offset="1" stop-color="#08f" stop-opacity=".3"/>
        </linearGradient><rect width="600" height="500" fill="url(#fade)"/>
        <circle cx="300" cy="250" r="200" fill="#0c4" opacity=".6"/></svg>)svg");
    writeAsset("art/all.bake.json", R"({"picture": "big.png", "svg": "big.svg"})");
    ASSERT_EQ(bake().status, 0);
    const std::filesystem::path path = folder.path() / "big.png";
    std::string file = (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
    EXPECT_THAT(file, HasSubstr("stRP"));

    const std::optional<Image> read = Image::load("big.png");
    ASSERT_TRUE(read);
    // SDL_image knows nothing of the strips and reads the rows as one stream, so equal pixels show
    // that the file is also an ordinary PNG.
    SDL_Surface* other = IMG_Load(path.c_str());
    ASSERT_TRUE(other);
    // The conversion puts the bytes in the order red, green, blue, alpha, as memcmp needs them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(other, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(rgba->w, read->width());
    ASSERT_EQ(rgba->h, read->height());
    EXPECT_EQ(std::memcmp(rgba->pixels, read->pixels().data(), read->pixels().size() * sizeof(Pixel)), 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(other);

    // A byte gone wrong in any strip is found.
    for (const double at : {0.3, 0.6, 0.95}) {
        // Each round starts from the sound file and flips a single bit.
        std::string damaged = file;
        damaged[static_cast<size_t>(at * static_cast<double>(file.size()))] ^= 0x10;
        std::ofstream(path, std::ios::binary) << damaged;
        EXPECT_FALSE(Image::load("big.png")) << at;
    }
    // Three failed loads leave one entry in the list of errors.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("big.png: the picture is damaged")));
}

TEST_F(Baker, RebakesOnlyWhatDependsOnAChangeAndDropsWhatIsNoLongerMade) {
    EXPECT_THAT(bake().output, HasSubstr("Baked 3 of 3"));
    EXPECT_THAT(bake().output, HasSubstr("Baked 0 of 3"));
    // Of the three results only the layout depends on this file, through the paint that scene.svg
    // borrows from it.
    writeAsset("art/paints.svg", paints("#00f"));
    EXPECT_THAT(bake().output, HasSubstr("Baked 1 of 3"));
    // With no recipe left, the next bake has to remove the pictures it made before.
    writeAsset("art/all.bake.json", "[]");
    bake();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "other1.png"));
}

TEST_F(Baker, ABadSourceStopsTheBuildWithItsNameAndTheReason) {
    // The group is still open when the svg element closes on the second line, hence the 2 in the
    // expected reason.
    writeAsset("art/broken.svg", "<svg>\n<g></svg>");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"picture": "x.png", "svg": "broken.svg"})", "broken.svg:2"},
        {R"({"picture": "x.png", "svg": "absent.svg"})", "absent.svg"},
        {R"({"picture": "x.png", "svg": "scene.svg", "group": "roof"})", "no #roof"},
        {R"({"picture": "x.png", "svg": "scene.svg", "densty": 2})", "densty"},
        {R"({"picture": "other1.png", "svg": "scene.svg"})", "also made by"},
        {R"({"picture": )", "parse error"},
        // A steady tone would have to peak above the ceiling to be as loud as that.
        {R"({"sound": "x.mp3", "seconds": 0.3, "loudness": -1, "layers": [{"synth": "0.3 sine 440"}]})",
         "under the loudness it asks for"},
    };
    for (const auto& [recipe, reason] : cases) {
        // Each recipe replaces the one before it, while all.bake.json stays in place. That is why
        // other1.png clashes: the first recipe file makes it already.
        writeAsset("art/bad.bake.json", recipe);
        const ProgramResult result = bake();
        EXPECT_EQ(result.status, 1) << recipe;
        EXPECT_THAT(result.output, testing::AllOf(HasSubstr("bad.bake.json"), HasSubstr(reason)));
    }
}

}  // namespace
}  // namespace game
