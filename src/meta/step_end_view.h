#pragma once

#include "frame/base_view.h"
#include "kit/par_manager.h"
#include "services/sound_manager.h"

namespace game {

/// A fanfare and fireworks for the end of a step.
class StepEndView : public BaseView {
    void onRun() override {
        sound().playEffect("guankajieshu.mp3");
        ParManager::addParticle("particle/jieshu/particle_cg1.plist", windowSize().at(0.5f, 0));
        ParManager::addParticle("particle/jieshu/particle_cg2.plist", windowSize().at(0.5f, 0));
        ParManager::addParticle("particle/jieshu/particle_cg3.plist", windowSize().center());
    }
};

}  // namespace game
