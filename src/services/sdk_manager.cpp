#include "services/sdk_manager.h"

#include <cstdlib>
#include <limits>

#include "frame/layers.h"
#include "services/language_manager.h"
#include "services/reward_video_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kBannerMargin = 15;

/// The number that the answer starts with; 0 if there is none, or if it is too large to hold.
int leadingNumber(const std::optional<std::string>& answer) {
    const long long number = answer ? std::strtoll(answer->c_str(), nullptr, 10) : 0;
    const bool fits =
        number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() - kBannerMargin;
    return fits ? static_cast<int>(number) : 0;
}

void showStrip(bool shown, float lift) {
    if (Node* strip = director().scene() ? director().scene()->find("banner_bg") : nullptr) strip->setVisible(shown);
    MainLayer::getInstance().setY(lift);
}

}  // namespace

void SDKManager::tell(const std::string& method) const {
    if (javaSide_) javaSide_->callStatic(method, JavaSide::kAnswersNothing);
}

std::optional<std::string> SDKManager::ask(const std::string& method) const {
    return javaSide_ ? javaSide_->callStatic(method, JavaSide::kAnswersText) : std::nullopt;
}

void SDKManager::showBanner() {
    if (bannerSuccess_) changeBanner();
    bannerVisible_ = true;
    tell("showBanner");
}

void SDKManager::hideBanner() {
    showStrip(false, 0);
    bannerVisible_ = false;
    tell("hideBanner");
}

void SDKManager::changeBanner() const {
    showStrip(true, static_cast<float>(getBannerHeight()));
}

int SDKManager::getBannerHeight() const {
    return leadingNumber(ask("getBannerHeight")) + kBannerMargin;
}

bool SDKManager::isRewardVideoLoader() const {
    return RewardVideoManager::getInstance().getRewardVideoSuccess();
}

void SDKManager::showRewardVideo() const {
    sound().stopBgSoundAD();
    RewardVideoManager::getInstance().setRewardVideoSuccess(false);
    tell("showRewardVideo");
}

void SDKManager::getLanguage() const {
    // An answer outside the languages the game speaks counts as no answer, as such a save counts as none: either
    // would leave the title without the bubble that changes the language. Asking the phone again could go on for ever.
    const int language = leadingNumber(ask("getLanguage"));
    if (LanguageManager::speaks(language))
        LanguageManager::getInstance().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(language));
}

void SDKManager::onBannerSuccess() {
    if (!std::exchange(bannerSuccess_, true) && bannerVisible_) changeBanner();
}

void SDKManager::onRewardVideoSuccess() const {
    RewardVideoManager::getInstance().setRewardVideoSuccess(true);
}

void SDKManager::onRewardVideoClose(bool completed) const {
    sound().playBgSoundAD();
    RewardVideoManager::getInstance().onRewardVideoClose(completed);
}

bool SDKManager::deliver(const std::string& callback) {
    if (callback == "onBannerSuccess") {
        onBannerSuccess();
    } else if (callback == "onRewardVideoSuccess") {
        onRewardVideoSuccess();
    } else if (callback == "onRewardVideoClose" || callback == "onRewardVideoCloseComplete") {
        onRewardVideoClose(callback == "onRewardVideoCloseComplete");
    } else {
        return false;
    }
    return true;
}

}  // namespace game
