#include "engine/render/render_texture.h"
#include "engine/ui/label.h"
#include "services/data_manager.h"
#include "services/level_bar.h"
#include "support/play_test.h"

namespace game {
namespace {

using LevelUp = PlayTest;

/// How many separate shapes the label draws: one a figure, outline and all, so long as no two figures run into each
/// other.
int shapesOf(Label& label) {
    const Ref<RenderTexture> picture = create<RenderTexture>(windowSize());
    picture->capture(label);
    const Image image = picture->readImage();
    const int width = image.width();
    const int count = width * image.height();
    const auto isInked = [&](int at) { return image.at(at % width, at / width).a > 128; };

    // Sparkles are no figures.
    constexpr int kSpeck = 20;
    std::vector<bool> seen(count);
    int shapes = 0;
    for (int start = 0; start < count; ++start) {
        if (seen[start] || !isInked(start)) continue;
        std::vector<int> shape{start};
        seen[start] = true;
        for (size_t next = 0; next < shape.size(); ++next) {
            const int at = shape[next];
            for (const int neighbour :
                 {at % width > 0 ? at - 1 : -1, (at + 1) % width > 0 ? at + 1 : -1, at - width, at + width}) {
                if (neighbour < 0 || neighbour >= count || seen[neighbour] || !isInked(neighbour)) continue;
                seen[neighbour] = true;
                shape.push_back(neighbour);
            }
        }
        if (std::ssize(shape) > kSpeck) ++shapes;
    }
    return shapes;
}

TEST_F(LevelUp, EveryLevelShowsItsFiguresApart) {
    options.size = kSixteenToNine;
    launchInto(SCENE_MAP, [] {
        gameData().setLevelKELVO(15);
        gameData().setExpKELVO(0.99f);
    });
    level::current()->addZhenZhu(1, false);
    wait(3);  // Until the figures have bounced in and their sparkle has gone.
    auto& figures = node<Label>("bg/level");
    ASSERT_EQ(figures.text(), "16");

    for (int reached = 1; reached <= level::kHighest; ++reached) {
        SCOPED_TRACE(reached);
        figures.setText(std::to_string(reached));
        EXPECT_EQ(shapesOf(figures), reached < 10 ? 1 : 2);
    }
}

}  // namespace
}  // namespace game
