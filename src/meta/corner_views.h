#pragma once

#include "frame/base_view.h"
#include "services/reader_manager.h"

namespace game {

/// The title's button for the phone's rating page.
class RateUsView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;

private:
    void onRun() override;
    void addAction();
};

/// A button for the phone's privacy page, worded in the player's language.
class PrivacyView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void load(const std::string& layout, ALIGNTYPE align);
    void addAction();
};

/// The privacy button of a landscape screen.
class YinSiZhengCeHengPingView : public PrivacyView {
    void onRun() override { load("yinsizhengce/yinsizhengce_hengping.csb", ALIGN_RIGHT_BOTTOM); }
};

/// The privacy button of a portrait screen.
class YinSiZhengCeShuPingView : public PrivacyView {
    void onRun() override { load("yinsizhengce/yinsizhengce_shuping.csb", ALIGN_BOTTOM_CENTER); }
};

}  // namespace game
