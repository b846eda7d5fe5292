#pragma once

#include "tank/add_fish_panel.h"
#include "tank/care_bar.h"
#include "tank/save_face_view.h"

namespace game {

/// The home aquarium, from which every kind of care starts. The care bar and the add-fish panel take turns below it.
class KELVOYuGangView : public SaveFaceView {
public:
    /// A tapped fish offers its delete button.
    bool onTouchBegan(const Touch& touch) override;
    void callback(int code) override;

    /// Where the fish swim.
    Node& water() const { return ui().at("gang/yu"); }
    /// Takes in a new fish that has swum into `water`. If the tank is full, the oldest fish makes way.
    void addYu(Yu& fish, bool sick);

private:
    void onRun() override;
    /// Watches for the first hungry fish.
    void update(float seconds) override;

    /// Answers whether any fish is sick on this visit.
    bool addResidents();
    void showFirstBar();
    void bringInBarUnlessPanelShows();
    void showBadges(bool anySick);
    void showFishCount();
    void removeOldestFish(const Yu& newcomer);

    Weak<KELVOYuGangToolView> toolView_;
    Weak<KELVOAddYuScene> addYuScene_;
};

}  // namespace game
