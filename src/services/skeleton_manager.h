#pragma once

#include "engine/skeleton/armature.h"
#include "frame/base_view.h"
#include "services/reader_manager.h"

namespace game {

/// A creature or ripple in motion. Its one child is the armature.
class DragonBonesView : public BaseView {
public:
    void addDragonBonesAnimate(const std::string& name, int times);
};

/// Loads every skeleton once, at launch, so that making a fish in play is cheap.
class DragonBonesManager : public Singleton<DragonBonesManager> {
public:
    DragonBonesManager() { addInitFire(); }

    Ref<DragonBonesView> getActionNodeFromDragonBones(const std::string& name, ALIGNTYPE align = ALIGN_NONE,
                                                      SCALETYPE scale = SCALE_NONE, int times = Armature::kLoop) const;

private:
    static void addInitFire();
};

}  // namespace game
