#pragma once

#include "host/desktop/panels.h"

namespace game {

/// The desktop's reward video: a short film in which the game's own fish bring the key to a treasure chest.
class RewardClip : public PhonePanel {
public:
    /// Each `showing` has other fish in it. `onClose` is told whether the film ran to its end.
    RewardClip(int showing, std::function<void(bool completed)> onClose)
        : showing_(showing), onClose_(std::move(onClose)) {}

private:
    void onRun() override;
    void dismiss() override { close(false); }
    void cast(const Node& film) const;
    void close(bool completed);

    int showing_;
    std::function<void(bool)> onClose_;
};

}  // namespace game
