/*
 * Answers by name the calls the game makes to the phone. The signature decides whether a name is
 * looked up as a question, answered with text at once, or as a request that opens a panel, plays
 * the clip or goes to the gallery. Results that come later return through SDKManager::deliver,
 * between frames.
 */
#include "host/desktop/desktop_java_side.h"

#include <map>
#include <set>

#include "host/desktop/reward_clip.h"
#include "host/desktop/user_settings.h"
#include "services/sdk_manager.h"

namespace game {
namespace {

// Keeps only the pointer until the frame is over, so the name must outlive this call, as a string
// literal does.
void callBack(const char* callback) {
    director().betweenFrames([callback] { SDKManager::getInstance().deliver(callback); });
}

}  // namespace

void DesktopJavaSide::onGameLaunched() const {
    callBack("onRewardVideoSuccess");
}

std::optional<std::string> DesktopJavaSide::callStatic(const std::string& method, const std::string& signature) {
    if (signature == kAnswersText) return answer(method);
    // Empty text means the request was known and gave no answer; an unknown name or signature ends
    // as nullopt instead.
    if (signature == kAnswersNothing && carryOut(method)) return "";
    return std::nullopt;
}

std::optional<std::string> DesktopJavaSide::answer(const std::string& question) {
    if (question == "getBannerHeight") return "0";
    if (question == "getLanguage") return std::to_string(userLanguage());
    if (question == "getSDPictures") return gallery_.newPicturePath();
    return std::nullopt;
}

bool DesktopJavaSide::carryOut(const std::string& request) {
    static const std::set<std::string> kAdsThatNeverLoad = {"showBanner", "hideBanner", "showChartBoostInterstitial",
                                                            "showAdmobInterstitial"};
    static const std::map<std::string, std::string> kPages = {
        {"showCommon", "common"}, {"onCommon", "rating"}, {"onMore", "more"}, {"onYinSiZhengCe", "privacy"}};

    if (const auto page = kPages.find(request); page != kPages.end()) {
        showOverGame(create<PhonePage>(page->second));
    } else if (request == "showExit") {
        showOverGame(create<ExitDialog>());
    } else if (request == "showRewardVideo") {
        showRewardClip();
    } else if (request == "savePrintScreen") {
        gallery_.announce();
    } else if (request == "sendEmailPrintScreen") {
        gallery_.mail();
    } else {
        // Ad requests count as known although nothing happens; a name found nowhere gives false.
        return kAdsThatNeverLoad.contains(request);
    }
    return true;
}

void DesktopJavaSide::showRewardClip() {
    // Clips are numbered from 0, which varies their cast. On closing, the outcome is queued first
    // and then the news that the next clip is ready.
    showOverGame(create<RewardClip>(clipsShown_++, [](bool completed) {
        callBack(completed ? "onRewardVideoCloseComplete" : "onRewardVideoClose");
        callBack("onRewardVideoSuccess");
    }));
}

}  // namespace game
