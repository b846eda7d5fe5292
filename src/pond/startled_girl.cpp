#include "pond/startled_girl.h"

#include "engine/scene/layout.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr float kTimelineSpeed = 0.35f;

/// One hazard's close-up. The times are seconds from its start.
struct Fright {
    const char* layout;
    /// Loops from the opening until she cries out; null for none.
    const char* buzz;
    float opens;
    float hurts;
    float closes;
    float gone;
};

/// In the order of `Hazard`.
constexpr Fright kFrights[] = {
    {"ewq_csb/renwu_jingxia_hetun.csb", nullptr, 0.5f, 1.5f, 3.3333333f, 3.3333333f},
    {"ewq_csb/renwu_jingxia_dianmian.csb", "Dunmarrow/dianliu.mp3", 0.3f, 2.1809524f, 3.847619f, 4.047619f},
    {"ewq_csb/renwu_jingxia_pangxie.csb", nullptr, 0.5f, 1.5f, 3.809524f, 3.809524f},
};

}  // namespace

void preloadStartledGirl(BaseView& view) {
    std::vector<std::string> layouts;
    for (const Fright& fright : kFrights) layouts.emplace_back(fright.layout);
    view.add(preloading(layouts));
}

void playStartledGirl(BaseView& view, Hazard hazard) {
    const Fright& fright = kFrights[hazard - kPufferFish];
    view.addGrayLayer();
    Node& closeUp = view.add(ReaderManager::getNodeFromStudio(fright.layout, ALIGN_CENTER, SCALE_SMALL));
    closeUp.run(tagged(kTimelineTag, timeline(fright.layout, {.speed = kTimelineSpeed})));

    const auto open = [&fright] {
        sound().playEffect("Dunmarrow/tanchukuang.mp3");
        if (fright.buzz) sound().playLoopEffect(fright.buzz);
    };
    const auto hurt = [&fright] {
        if (fright.buzz) sound().stopLoopEffect(fright.buzz);
        sound().playEffect("Dunmarrow/ouch.mp3");
    };
    const auto close = [&view] {
        if (Node* gray = view.find("grayLayer")) gray->run(sequence(fadeOut(0.5f), removeSelf()));
        sound().playEffect("Dunmarrow/tanjinkuang.mp3");
    };
    // One sequence, so that the close-up cannot go before it has lifted the grey layer.
    closeUp.run(sequence(after(fright.opens, open), after(fright.hurts - fright.opens, hurt),
                         after(fright.closes - fright.hurts, close), delay(fright.gone - fright.closes), removeSelf()));
}

}  // namespace game
