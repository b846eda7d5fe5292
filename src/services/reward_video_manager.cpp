/*
 * Holds the table of locked items and takes one from tap to unlocked. A tap records the item's
 * key, covers the game with the spinner and starts the video; the close report removes the spinner
 * and, if the video was completed, opens the entry and clears its badges. Items are matched by key
 * and not by pointer, so a rebuilt list finds its state again.
 */
#include "services/reward_video_manager.h"

#include "frame/layers.h"
#include "kit/list_icon_view.h"
#include "kit/par_manager.h"
#include "services/reward_video_views.h"
#include "services/sdk_manager.h"

namespace game {
namespace {

struct LockedList {
    const char* name;
    int items;
};

/// Every second item of these lists is locked.
constexpr LockedList kLockedLists[] = {
    {"icon_huazhuang_yanxianKELVO", 12},    {"icon_huazhuang_yanyingKELVO", 12},
    {"icon_huazhuang_jiemao1KELVO", 12},    {"icon_huazhuang_meimao1KELVO", 12},
    {"icon_huazhuang_saihongKELVO", 12},    {"icon_huazhuang_kouhongKELVO", 12},
    {"icon_huazhuang_toufaKELVO", 12},      {"icon_huazhuang_erhuanKELVO", 12},
    {"icon_huazhuang_xianglianKELVO", 12},  {"icon_zhuangban_erhuan_KELVO", 12},
    {"icon_zhuangban_xianglian_KELVO", 12}, {"icon_zhuangban_wazi_KELVO", 12},
    {"icon_zhuangban_lianyiqun_KELVO", 12}, {"icon_zhuangban_shangyi_KELVO", 6},
    {"icon_zhuangban_xiayi_KELVO", 6},      {"icon_zhuangban_xie_KELVO", 12},
    {"icon_ZhuangShi_shazi_KELVO", 8},      {"icon_ZhuangShi_haizao_KELVO", 8},
    {"icon_ZhuangShi_shanhu_KELVO", 8},     {"icon_ZhuangShi_shuimu_KELVO", 8},
    {"icon_ZhuangShi_jiashan_KELVO", 8},
};

}  // namespace

LockKey LockKey::of(const Node& item) {
    // The icon test must come first, as an icon is also a node and would otherwise be keyed by
    // name and tag.
    if (const auto* icon = dynamic_cast<const ListIconView*>(&item)) return {icon->getIconName(), icon->getIconNum()};
    return {item.name(), item.tag()};
}

void RewardVideoManager::initLock() {
    for (const LockedList& list : kLockedLists) {
        // Numbers count from 1 and the even ones are locked: a list of 6 gives 2, 4 and 6.
        for (int number = 2; number <= list.items; number += 2) lockList.push_back({{list.name, number}});
    }
}

bool RewardVideoManager::getIconIsLock(const ListIconView& icon) const {
    return getNodeIsLock(icon);
}

bool RewardVideoManager::getNodeIsLock(const Node& node) const {
    // The comparison is the one of LockKey, so the open flag plays no part in finding the entry.
    const auto entry = std::find(lockList.begin(), lockList.end(), LockKey::of(node));
    return entry != lockList.end() && !entry->open;
}

void RewardVideoManager::addIconLock(ListIconView& icon) const {
    addBadge(icon, 0.4f);
}

void RewardVideoManager::addNodeLock(Node& node) const {
    addBadge(node, 0.2f);
}

// The height is a fraction of the item's own height, measured from its bottom.
void RewardVideoManager::addBadge(Node& item, float height) const {
    if (getNodeIsLock(item)) item.addNew<RewardVideoLockView>().setPosition(item.size().at(0.5f, height));
}

void RewardVideoManager::onClickIconLock(ListIconView& icon) {
    onClickNodeLock(icon);
}

void RewardVideoManager::onClickNodeLock(Node& node) {
    if (!SDKManager::getInstance().isRewardVideoLoader()) {
        UiLayer::getInstance().addNew<RewardVideoFailView>();
        return;
    }
    UiLayer::getInstance().addNew<RewardVideoLoadingView>().setName("video_loading");
    // The key is recorded before the video starts, so that the close report finds it.
    setOpenLock(&node);
    SDKManager::getInstance().showRewardVideo();
}

void RewardVideoManager::setOpenLock(Node* item) {
    openLock_ = item;
    // The key is taken now, while the item surely exists; openLock_ does not keep it alive.
    awaited_ = item ? std::optional(LockKey::of(*item)) : std::nullopt;
}

void RewardVideoManager::onRewardVideoClose(bool completed) {
    UiLayer::getInstance().removeChild("video_loading");
    // A video broken off leaves the item locked. The key is copied into the action, so a tap on
    // another item during the 0.2 seconds cannot change which one opens.
    if (completed && awaited_) director().scene()->run(after(0.2f, [this, key = *awaited_] { unlock(key); }));
}

void RewardVideoManager::unlock(const LockKey& key) {
    setCurrentOpen(key.name, key.num);
    // If another item has been tapped since, its key must stay for its own video.
    if (awaited_ == key) setOpenLock(nullptr);

    // The item on screen now need not be the node that was tapped.
    std::vector<Node*> badges;
    director().scene()->walk([&](Node& node) {
        if (dynamic_cast<RewardVideoLockView*>(&node) && LockKey::of(*node.parent()) == key) badges.push_back(&node);
    });
    // Removal waits until the walk is over, since it changes the child lists being walked. The
    // particles come first because the parent is reached through the badge.
    for (Node* badge : badges) {
        ParManager::addChuXianParticle(*badge->parent());
        badge->removeFromParent();
    }
}

void RewardVideoManager::setCurrentOpen(const std::string& name, int num) {
    // An entry that is open stays open, and a key outside the table changes nothing.
    for (REWARDVIDEO_TYPE& entry : lockList) entry.open |= entry.name == name && entry.num == num;
}

}  // namespace game
