/*
 * Turns pearls into experience and levels, shows them on the bar, and celebrates a new level with
 * a pop-up. The numbers live in the game data, not in the bar: addExp() changes them there, saves
 * them, redraws, and then opens the pop-up or puts it off. A bar without a layout can therefore
 * still take credits.
 */
#include "services/level_bar.h"

#include "engine/scene/layout.h"
#include "engine/ui/label.h"
#include "engine/ui/loading_bar.h"
#include "frame/layers.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/data_manager.h"
#include "services/local_manager.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr const char* kLevelUpLayout = "ewq_csb/level_up.csb";

// Levels 1 to 10 cost 25 pearls each, 11 to 20 cost 50, and those above cost 75.
int pearlsPerLevel(int atLevel) {
    return atLevel <= 10 ? 25 : atLevel <= 20 ? 50 : 75;
}

/// Every pearl is worth a whole number of 150ths of a bar. Snapping to those keeps rounding errors from adding up.
double snapped(double experience) {
    // One pearl is 6, 3 or 2 steps at 25, 50 or 75 pearls a level.
    constexpr double kSteps = 150;
    const double nearest = std::round(experience * kSteps) / kSteps;
    return std::abs(nearest - experience) < 1e-5 ? nearest : experience;
}

}  // namespace

level* level::current() {
    return UiLayer::getInstance().find<level>("level");
}

level& level::getInstance() {
    // This bar is not added to a layer here, so it has no UI node and showProgress() returns
    // early.
    static PerRun<Ref<level>> bare([] { return std::make_shared<level>(); });
    return **bare;
}

void level::onRun() {
    setName("level");
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/level.csb", ALIGN_RIGHT_TOP, SCALE_SMALL));
    ParManager::addNodeParticle("Dunmarrow/particle_jdt.plist", ui().at("exp")).setName("par");
    showProgress();
    add(preloading({kLevelUpLayout}));
}

void level::showProgress() {
    if (!getUINode()) return;
    const float experience = gameData().getExpKELVO();
    ui().at<Label>("level").setText(std::to_string(gameData().getLevelKELVO()));
    auto& bar = ui().at<LoadingBar>("exp");
    bar.setPercent(experience * 100);
    // Keeps the sparkle at the end of the filled part: at 0.4 the bar shows 40 percent and the
    // sparkle sits at 0.4 of its width.
    bar.at("par").setX(experience * bar.size().width);
}

int level::addZhenZhu(int pearls, bool deferPopup) {
    sound().playEffect("Dunmarrow/zhenzhuzengzhang.mp3");
    return addExp(pearls, deferPopup);
}

int level::addExp(int pearls, bool deferPopup) {
    const int before = gameData().getLevelKELVO();
    if (before > kHighest) return before;

    // At level 10 with 0.96 of a bar, 2 pearls add 2/25 = 0.08 and make 1.04: level 11, with 0.04
    // left over. The remainder is carried as a share of a bar, not as pearls.
    const double experience = snapped(gameData().getExpKELVO() + static_cast<double>(pearls) / pearlsPerLevel(before));
    const int fullBars = std::max(static_cast<int>(experience), 0);
    gameData().setLevelKELVO(std::min(before + fullBars, kHighest));
    gameData().setExpKELVO(static_cast<float>(experience - fullBars));
    LocalManager::writeLevel();
    showProgress();

    if (deferPopup) {
        // A flag and not a count, so several level-ups put off in a row share one pop-up.
        pendingLevelUp_ |= fullBars > 0;
    } else {
        if (fullBars > 0) level_up();
        if (std::exchange(pendingLevelUp_, false)) level_up();
    }
    return gameData().getLevelKELVO();
}

void level::level_up() {
    // Inside this class the bare name means the method, so the pop-up's type needs its namespace.
    UiLayer::getInstance().addSUINode(create<game::level_up>(), ADD_UI_WHOLE);
}

void level_up::onRun() {
    setName("level_up");
    addGrayLayer();
    addUI(kLevelUpLayout);
    ui().at("guang").run(forever(fadeTo(1, 200), fadeTo(1, 255)));
    ui().at("guang").run(forever(rotateBy(12, 360)));
    ui().at("bg").run(pulse(1.05f, 1));
    sound().playEffect("Dunmarrow/tanchukuang.mp3");

    auto& number = ui().at<Label>("bg/level");
    number.setVisible(true);
    number.setScale(0);
    number.setText(std::to_string(gameData().getLevelKELVO()));
    number.run(sequence(delay(0.75f), callWithNode(ParManager::addChuXianParticle), playing("Dunmarrow/shengji.mp3"),
                        squash(1, 1), call([this] { touchEnabled_ = true; })));
}

bool level_up::onTouchBegan(const Touch&) {
    // Taps count once the number has appeared, and the exchange lets a single one close the
    // pop-up.
    if (std::exchange(touchEnabled_, false)) {
        sound().playEffect("Dunmarrow/tanjinkuang.mp3");
        removeSUINode(*this, ADD_UI_WHOLE);
    }
    return true;
}

}  // namespace game
