/*
 * Builds one sprite per pearl and gives it a single action chain: wait, grow, fly, credit, vanish.
 * The whole chain, flight target included, is fixed when the pearls are created.
 */
#include "kit/pearls.h"

#include "frame/screen_manager.h"
#include "kit/par_manager.h"
#include "services/level_bar.h"

namespace game {

void payPearls(Node& view, Vec2 from, int count) {
    for (int i = 0; i < count; ++i) {
        auto& pearl = view.addNew<Sprite>("ewq_ui/zhenzhu.png");
        pearl.setScale(0);
        pearl.setPosition(view.toLocal(from));
        ParticleSystem& trail = ParManager::addNodeParticle("Dunmarrow/particle_zz.plist", pearl);
        trail.setScale(4);
        trail.setZOrder(-1);

        const bool last = i + 1 == count;
        // With a count of 3 the pearls start growing at 0, 0.5 and 1 second, and only the third is
        // built with deferPopup false.
        pearl.run(sequence(delay(0.5f * static_cast<float>(i)),
                           scaleTo(0.5f, 0.2f * ScreenManager::getScreenSmallScale()), flyToLevelBar(pearl, !last)));
    }
}

Action flyToLevelBar(const Node& pearl, bool deferPopup) {
    const Weak<level> bar = level::current();
    if (!bar) return removeSelf();
    const auto credit = [bar, deferPopup](Node& arrived) {
        ParManager::addParticle("Dunmarrow/particle_jdtzz.plist", arrived);
        // Checked again because the bar may have gone while the pearl was in the air.
        if (bar) bar->addZhenZhu(1, deferPopup);
    };
    return sequence(moveTo(1, pearl.toParent(bar->pearlTarget())), callWithNode(credit), removeSelf());
}

}  // namespace game
