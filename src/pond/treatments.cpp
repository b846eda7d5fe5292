/*
 * Lists the clinic's tools in one table and plays what happens when a tool reaches its sign.
 * treat() takes one of two paths: a Stick tool sends a band-aid to the wound and leaves the cure
 * to peelBandAid(), while another tool plays its animation and fades the sign by itself. Both
 * paths clear the sickness in sickFlags_ and end by handing the tray back with enableTools().
 */
#include "pond/treatments.h"

#include "engine/ui/loading_bar.h"
#include "frame/screen_manager.h"
#include "kit/head_manager.h"
#include "kit/par_manager.h"
#include "pond/clinic_tray.h"
#include "pond/clinic_view.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr float kAnimationSeconds = 2;
constexpr float kSignFadeSeconds = 1;
constexpr const char* kBandAidSound = "Dunmarrow/chuangketie.mp3";

// In each row signFadesAt is no earlier than soundAt, because treat() waits for the difference
// between them.
constexpr ClinicTool kTools[] = {
    {.name = "yanyaoshui",
     .sickness = SICK_EYES,
     .use = ToolUse::Apply,
     .picture = "ewq_zhensuo/sy/ewq_yaoshui.png",
     .tip = {-0.8f, -0.2f},
     .treatment = {"ewq_csb/yanyaoshui_anim.csb", "Dunmarrow/diyanyaoshui.mp3", 1.5f, 2}},
    {.name = "yaogao",
     .sickness = SICK_SKIN,
     .use = ToolUse::Apply,
     .picture = "ewq_zhensuo/sy/ewq_yaogao.png",
     .handAngle = 135,
     .treatment = {"ewq_csb/yaogao_anim.csb", "Dunmarrow/tumoyaogao.mp3", 0.5f, 1}},
    {.name = "chuangketie", .sickness = SICK_WOUND, .use = ToolUse::Stick},
    {.name = "bingkuai", .sickness = SICK_SWELLING, .use = ToolUse::OpenIceBowl},
    {.name = "bingdai",
     .sickness = SICK_SWELLING,
     .use = ToolUse::Apply,
     .picture = "ewq_zhensuo/sy/ewq_bing.png",
     .treatment = {"ewq_csb/bingdai_anim.csb", "Dunmarrow/bingfu.mp3", 0.5f, 2, true}},
    {.name = "X_guang", .sickness = SICK_BONES, .use = ToolUse::Scan},
};

void playAnimation(const Treatment& treatment, Node& clinic, const Node& sign) {
    // Unless it plays in front, the animation becomes a sibling of the sign and so moves with the
    // patient.
    Node& stage = treatment.inFront ? clinic : *sign.parent();
    Node& animation = stage.add(ReaderManager::getActionNodeFromStudio(
        treatment.animation, ALIGN_NONE, treatment.inFront ? SCALE_SMALL : SCALE_NONE, false));
    animation.setPosition(stage.toLocal(sign.worldPosition()));
    animation.run(sequence(delay(kAnimationSeconds), removeSelf()));

    // Animations without a bar skip this. A bar gains 5 percent each 0.05 s, or 100 percent in a
    // second, until the animation is removed.
    if (auto* bar = animation.find<LoadingBar>("ewq_jd/loading")) {
        const auto fill = [bar] { bar->setPercent(bar->percent() + 5); };
        bar->run(sequence(delay(treatment.soundAt), forever(after(0.05f, fill))));
    }
}

}  // namespace

std::span<const ClinicTool> clinicTools() {
    return kTools;
}

// The clinic must have a patient who bears this tool's sign, since both lookups are dereferenced
// at once. `tip` matters for the band-aid alone.
void KELVOZhenSuoView::treat(const ClinicTool& tool, Vec2 tip) {
    Node& sign = *signOf(*patient(), tool.sickness);
    if (tool.use == ToolUse::Stick) return stickBandAid(sign, tip);

    const Treatment& treatment = tool.treatment;
    sickFlags_[tool.sickness] = false;
    playAnimation(treatment, *this, sign);
    // The sign runs this, so that it ends with a patient who leaves before it is over.
    sign.run(sequence(delay(treatment.soundAt), playing(treatment.sound),
                      delay(treatment.signFadesAt - treatment.soundAt), fadeOut(kSignFadeSeconds), call([this, &sign] {
                          // For the eye drops this comes after 1.5 + 0.5 + 1 = 3 seconds.
                          toolTray_->enableTools();
                          ParManager::addWanChengXiaoParticle(sign, true);
                      })));
}

void KELVOZhenSuoView::stickBandAid(Node& wound, Vec2 from) {
    auto& bandAid = addNew<Sprite>("ewq_zhensuo/ui/ewq_ui5.png");
    bandAid.setName("chuangketie");
    bandAid.setRotation(-67.44f);
    bandAid.setOpacity(kBusy);
    bandAid.setScale(ScreenManager::getScreenSmallScale());
    bandAid.setPosition(toLocal(from));

    // The patient may still be swimming in, so the band-aid homes in on the wound.
    const auto approach = [from, wound = Weak(wound)](Node& node, float progress) {
        // Both ends are world points, so the blend is one too and has to be converted for the
        // parent.
        node.setPosition(node.toParent(lerp(from, wound->worldPosition(), progress)));
    };
    // The sign fades now, but SICK_WOUND stays set until the band-aid is peeled.
    const auto heal = [wound = Weak(wound)] {
        ParManager::addParticle("Dunmarrow/particle_ckt.plist", *wound);
        wound->run(fadeOut(kSignFadeSeconds));
    };
    const auto invitePeel = [&bandAid] {
        bandAid.setOpacity(kUsable);
        HeadManager::addClickHead(bandAid, HEAD_AT_NODE);
    };
    bandAid.run(sequence(tween(1, approach), playing(kBandAidSound), call(heal), after(2, invitePeel)));
}

void KELVOZhenSuoView::peelBandAid(Node& bandAid) {
    constexpr float kFallSeconds = 1.5f;
    sound().playEffect(kBandAidSound);
    HeadManager::removeClickHead();
    sickFlags_[SICK_WOUND] = false;
    toolTray_->jieshu_panduan();

    bandAid.setOpacity(kBusy);
    // The tray comes back when the fall is over, and before removeSelf() takes away the node that
    // runs the sequence.
    bandAid.run(sequence(spawn(fadeOut(kFallSeconds), moveBy(kFallSeconds, {0, -visibleDesignSize().height})),
                         call([this] { toolTray_->enableTools(); }), removeSelf()));
}

}  // namespace game
