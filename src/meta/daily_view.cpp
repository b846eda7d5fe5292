/*
 * Shows the calendar from the stored days, lets today's tick pop in, and closes on a tap that
 * began on the close button.
 */
#include "meta/daily_view.h"

#include "services/records.h"

namespace game {

void DailyView::onRun() {
    addGrayLayer();
    addUI("daily/daily.csb");
    initFlag();
}

void DailyView::initFlag() {
    const std::vector<DAILY_TYPE>& days = DailyManager::getInstance().days;
    // The last open entry wins: with days 1 to 3 open, today is 3. With none open it stays 0.
    int today = 0;
    for (const DAILY_TYPE& day : days) {
        if (day.open) today = day.day;
    }

    const Node& week = ui().at("daily");
    for (Node* panel : week.childrenNamed("daily")) {
        panel->at("day").setVisible(panel->tag() != today);
        panel->at("today").setVisible(panel->tag() == today);
    }
    for (Node* flag : week.childrenNamed("flag")) {
        // Flag tags count from 1 and the entries from 0. A flag without an entry would make at()
        // throw.
        flag->setVisible(days.at(flag->tag() - 1).open);
        if (flag->tag() != today) continue;
        flag->setScale(0);
        flag->setOpacity(0);
        flag->run(sequence(delay(0.5f), spawn(scaleTo(0.3f, 1), fadeIn(0.3f))));
    }
}

bool DailyView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit({&ui().at("close")}, touch.location));
    return true;
}

void DailyView::onTouchEnded(const Touch&) {
    if (getClickNode()) removeFromParent();
}

}  // namespace game
