#pragma once

#include "host/desktop/gallery.h"
#include "host/java_side.h"

namespace game {

/// The desktop's stand-in for the phone, so that no button is dead and no item is locked for good. It uses no network
/// and shows no advertising.
class DesktopJavaSide : public JavaSide {
public:
    /// Tells the game that the reward clip is ready.
    void onGameLaunched() const;

    std::optional<std::string> callStatic(const std::string& method, const std::string& signature) override;

private:
    std::optional<std::string> answer(const std::string& question);
    /// Answers whether there is such a request.
    bool carryOut(const std::string& request);
    void showRewardClip();

    Gallery gallery_;
    int clipsShown_ = 0;
};

}  // namespace game
