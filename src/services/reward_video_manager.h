#pragma once

#include "frame/prelude.h"

namespace game {

class RewardVideoManager : public Singleton<RewardVideoManager> {
public:
    void onRewardVideoClose(bool) {}
    bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
    void setRewardVideoSuccess(bool ready) { rewardVideoSuccess_ = ready; }

private:
    bool rewardVideoSuccess_ = false;
};

}  // namespace game
