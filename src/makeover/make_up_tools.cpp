#include "kit/draw_manager.h"
#include "kit/par_manager.h"
#include "makeover/make_up_view.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kPages = 3;
constexpr int kSpongeTask = 0;
constexpr int kTasks = 1 + static_cast<int>(std::size(kMakeUpCategories));
constexpr const char* kSponge = "meizhuangdan";
constexpr const char* kSpongeSound = "lizilingling.mp3";

/// A tool that can be pulled out of the bar.
struct HeldTool {
    const char* name;
    const char* picture;
    const char* sparkle;
    int sparkleZ;
    /// Of the paint, in pixels of the layer.
    int radius;
    /// Where it touches her, in fractions of its picture.
    Vec2 tip{0.05f, 0.95f};
};

constexpr HeldTool kHeldTools[] = {
    {kSponge, "ewq_huazhuang/sy/ewq_mz.png", "particle/huazhuang/particle_bi.plist", 1, 0, {0.5f, 0.5f}},
    {"yanxian", "ewq_huazhuang/sy/ewq_yx.png", "particle/huazhuang/particle_bi.plist", 1, 15},
    {"yanying", "ewq_huazhuang/sy/ewq_yy.png", "particle/huazhuang/particle_yanying.plist", -1, 15},
    {"jiemao", "ewq_huazhuang/sy/ewq_jm.png", "particle/huazhuang/particle_bi.plist", -1, 15},
    {"meibi", "ewq_huazhuang/sy/ewq_mb.png", "particle/huazhuang/particle_bi.plist", -1, 15},
    {"saihong", "ewq_huazhuang/sy/ewq_sh.png", "particle/huazhuang/particle_kouhong.plist", -1, 30},
    {"kouhong", "ewq_huazhuang/sy/ewq_kh.png", "particle/huazhuang/particle_kouhong.plist", -1, 20},
};

/// An arrow at the end of a page.
struct PageArrow {
    const char* name;
    /// The pages it turns: 1 on, -1 back.
    int step;
};

constexpr PageArrow kPageArrows[] = {{"xiaye", 1}, {"shangye", -1}};

const HeldTool* findHeldTool(const Node& tool) {
    return findRow(kHeldTools, &HeldTool::name, tool.name());
}

/// Taken from the copy itself, since that is still tilted for a moment after it has been picked up.
Vec2 tipOf(const Sprite& copy, const HeldTool& held) {
    return copy.toWorld(copy.size().at(held.tip.x, held.tip.y));
}

}  // namespace

KELVOHuaZhuangView& KELVOHuaZhuangToolView::scene() const {
    return dynamic_cast<KELVOHuaZhuangView&>(*parent());
}

void KELVOHuaZhuangToolView::onRun() {
    setUpBar("ewq_csb/huazhuang_ui.csb", kPages, kTasks);
    setTaskDone(kSpongeTask);  // The sponge leaves no trace, so nobody has to use it.
}

void KELVOHuaZhuangToolView::onExit() {
    // The painter keeps its pictures for the whole run, but every visit starts with a bare face.
    for (const MakeUpCategory& category : kMakeUpCategories) {
        if (category.isPainted()) DrawManager::getInstance().clearDrawImage(category.blankPicture());
    }
    MakeoverToolView::onExit();
}

void KELVOHuaZhuangToolView::pageTo(int page) {
    ui().at("tool").run(moveTo(1, pagePlace(page)));
}

void KELVOHuaZhuangToolView::decodePage() {
    scene().addList(HUAZHUANG_NONE);
}

void KELVOHuaZhuangToolView::onToolClick(const Touch&) {
    initTool();
    if (const PageArrow* arrow = findRow(kPageArrows, &PageArrow::name, getClickNode()->name())) {
        return turnPage(arrow->step);
    }
    onToolClickJump();
    if (const MakeUpCategory* category = findMakeUpCategory(*getClickNode())) scene().addList(category->id);
}

bool KELVOHuaZhuangToolView::onToolDropBegan(const Touch& touch) {
    initTool();
    Node& tool = *getClickNode();
    const MakeUpCategory* category = findMakeUpCategory(tool);
    if (category) scene().addList(category->id);
    const HeldTool* held = findHeldTool(tool);
    if (!held) return category != nullptr;

    if (tool.name() == kSponge) {
        scene().list->setListVisible(false);
        sound().playLoopEffect(kSpongeSound);
    }
    setDropNode(&tool);
    onDropBegin(touch, {.image = held->picture, .scale = 1.2f});
    Sprite& copy = *getDropingView();
    ParManager::addNodeParticle(held->sparkle, copy, held->tip.x, held->tip.y).setZOrder(held->sparkleZ);
    if (category) DrawManager::getInstance().onDrawBegan(tipOf(copy, *held));
    return true;
}

void KELVOHuaZhuangToolView::onToolDropMoved(const Touch& touch) {
    const Sprite* copy = heldCopy();
    if (!copy) return;
    onDropMove(touch);

    const HeldTool& held = *findHeldTool(*getDropNode());
    const MakeUpCategory* layer = findMakeUpCategory(*getDropNode());
    const Vec2 tip = tipOf(*copy, held);
    auto& target = scene().ui().at<Sprite>(layer ? layer->sprite : "face");
    if (layer) {
        DrawManager::getInstance().drawImage(&target, tip, layer->blankPicture(),
                                             layer->layerPicture(layer->number.get()), DRAW_COPY, held.radius, true);
    }
    if (getIsClickNode(&target, tip)) {
        sound().playTimeEffect("shua.mp3", 0.3f);
        setTaskDone(layer ? layer->task() : kSpongeTask);
    }
}

void KELVOHuaZhuangToolView::onToolDropEnded(const Touch& touch) {
    if (!getDropNode()) return;
    DrawManager::getInstance().onDrawEnd();
    onDecodeEnd();
    if (getDropNode()->name() == kSponge) sound().stopLoopEffect(kSpongeSound);
    onDropEnd(touch);
}

}  // namespace game
