#pragma once

#include <optional>

#include "frame/prelude.h"
#include "host/java_side.h"

namespace game {

/// The bridge to the phone: ads, system pages and a few questions. A method that the phone lacks is skipped.
class SDKManager : public Singleton<SDKManager> {
public:
    void connect(JavaSide& javaSide) { javaSide_ = &javaSide; }

    /// Calls a method of the phone that answers nothing.
    void tell(const std::string& method) const;
    /// Calls one that answers a text; nothing if it is missing.
    std::optional<std::string> ask(const std::string& method) const;

    void showBanner();
    void hideBanner();
    /// Shows the banner's strip and lifts the scene clear of it.
    void changeBanner() const;
    int getBannerHeight() const;
    bool getBannerVisible() const { return bannerVisible_; }
    void setBannerVisible(bool wanted) { bannerVisible_ = wanted; }
    bool getBannerSuccess() const { return bannerSuccess_; }
    void setBannerSuccess(bool loaded) { bannerSuccess_ = loaded; }

    void showCBInterstial() const { tell("showChartBoostInterstitial"); }
    void showAmobInterstial() const { tell("showAdmobInterstitial"); }
    bool isRewardVideoLoader() const;
    void showRewardVideo() const;

    void showExit() const { tell("showExit"); }
    void showCommon() const { tell("showCommon"); }
    /// The rating page.
    void onCommon() const { tell("onCommon"); }
    void onMore() const { tell("onMore"); }
    /// The privacy page.
    void onYinSiZhengCe() const { tell("onYinSiZhengCe"); }
    /// Switches to the phone's language, if the phone names one.
    void getLanguage() const;

    // What the phone reports back, on the engine's thread.
    void onBannerSuccess();
    void onRewardVideoSuccess() const;
    void onRewardVideoClose(bool completed) const;
    /// Runs the native callback of that name, and answers whether there is one.
    bool deliver(const std::string& callback);

private:
    JavaSide* javaSide_ = nullptr;
    /// The game wants a banner now.
    bool bannerVisible_ = false;
    /// A banner has loaded at some time in this run.
    bool bannerSuccess_ = false;
};

}  // namespace game
