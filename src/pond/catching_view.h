#pragma once

#include "tank/save_face_view.h"

namespace game {

/// The home tank, from which the player nets the sick fish one by one to take them to the clinic.
class KELVODaLaoView : public SaveFaceView {
public:
    bool onTouchBegan(const Touch& touch) override;

    /// Nets the fish and drops it into the bucket. Answers how many seconds that takes.
    float buzhuo_anim(Yu& fish);

private:
    void onRun() override;
    std::vector<Yu*> sickFish() const;
    void pointOutSickFish();
    void endCatch();

    bool ready_ = false;
};

}  // namespace game
