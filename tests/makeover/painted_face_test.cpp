/*
 * Checks that the face painted in the make-up scene appears unchanged on the figure in the
 * dress-up scene. The face is sampled into a small portrait in its own coordinates, which makes
 * the two scenes comparable although they show it at different places and sizes. The test paints,
 * visits the dress-up scene twice, inspects the saved snapshot and then starts an unpainted visit
 * that must replace it.
 */
#include "support/makeover_play.h"

namespace game {
namespace {

struct Phone {
    const char* name;
    Size window;
    bool banner;
};

// GoogleTest finds this by its name and uses it to print the parameter in its messages.
void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.name;
}

/// The face painted in the make-up scene, as the dress-up scene shows it.
class PaintedFace : public PlayTest, public testing::WithParamInterface<Phone> {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        options.size = GetParam().window;
    }

    /// The face alone, at the scale of its own layout, so that the two scenes' faces can be compared.
    static Image portrait() {
        Node& face = node("face");
        const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
        picture->capture(face);
        const Image screen = picture->readImage();

        Image result(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x)
                result.at(x, y) = pixelAt(screen, face.toWorld(face.size().at(fraction(x), fraction(y))));
        }
        return result;
    }

    /// The share of the portrait, in percent, that is plainly different.
    static double difference(const Image& a, const Image& b) {
        // Pixels that are mostly transparent in both images are skipped, and a colour channel must
        // be more than 60 apart to count. A portrait has 10000 pixels, so 250 different ones give
        // 2.5.
        int count = 0;
        for (size_t i = 0; i < a.pixels().size(); ++i) {
            const Pixel p = a.pixels()[i], q = b.pixels()[i];
            const bool bothClear = p.a < 128 && q.a < 128;
            count += !bothClear && std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 60;
        }
        return 100.0 * count / static_cast<double>(a.pixels().size());
    }

private:
    static constexpr int kSide = 100;
    // Samples the middle of each cell: step 0 gives 0.005 and step 99 gives 0.995, so no sample
    // lies on the very edge of the face.
    static float fraction(int step) { return (static_cast<float>(step) + 0.5f) / kSide; }
};

TEST_P(PaintedFace, SitsExactlyOnTheFigureUntilSheIsPaintedAgain) {
    launchInto(SCENE_HUAZHUANG);
    // Comes before the first portrait, so the bare and the painted face are taken under the same
    // banner.
    if (GetParam().banner) driver().java("onBannerSuccess");
    const Image bare = portrait();
    for (const auto layer : {HUAZHUANG_YANYING, HUAZHUANG_MEIMAO, HUAZHUANG_SAIHONG, HUAZHUANG_KOUHONG})
        paintLayer(*this, layer, 7);
    const Image painted = portrait();
    // If the paint hardly showed, the limits of 2.5 below would prove nothing.
    ASSERT_GT(difference(painted, bare), 5);

    tap("mainbtn_next");
    waitForScene(SCENE_MAP);
    for (int visit = 1; visit <= 2; ++visit) {
        goTo(SCENE_ZHUANGBAN);
        EXPECT_LT(difference(portrait(), painted), 2.5) << "visit " << visit;
    }

    const Image snapshot = gameData().getSaveFaceKELVO()->readImage();
    std::vector<int> softEdgeReds;
    for (const Pixel pixel : snapshot.pixels()) {
        // Picks the half-transparent pixels along the outline, alpha 41 to 214. Their red must
        // stay above 190, since a lower value would show as a dark rim.
        if (pixel.a > 40 && pixel.a < 215) softEdgeReds.push_back(pixel.r);
    }
    // Must stop the test here, because the minimum of an empty range is undefined.
    ASSERT_THAT(softEdgeReds, Not(IsEmpty()));
    EXPECT_GT(std::ranges::min(softEdgeReds), 190) << "her outline has a dark fringe";

    // Watches the snapshot without owning it. Once the next make-up visit has replaced it, the
    // last check expects it to be gone from memory.
    const Weak<Node> firstSnapshot = gameData().getSaveFaceKELVO();
    goTo(SCENE_HUAZHUANG);
    goTo(SCENE_ZHUANGBAN);
    EXPECT_LT(difference(portrait(), bare), 2.5);
    EXPECT_FALSE(firstSnapshot);
}

INSTANTIATE_TEST_SUITE_P(Windows, PaintedFace,
                         testing::Values(Phone{"FourToThree", PlayTest::kFourToThree, false},
                                         Phone{"SixteenToNine", PlayTest::kSixteenToNine, false},
                                         Phone{"UnderABanner", PlayTest::kSixteenToNine, true}));

}  // namespace
}  // namespace game
