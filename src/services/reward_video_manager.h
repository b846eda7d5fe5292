#pragma once

#include <optional>

#include "frame/prelude.h"

namespace game {

class ListIconView;

/// Names an item: a list icon by its icon name and number, any other node by its name and tag.
struct LockKey {
    std::string name;
    int num = 0;

    static LockKey of(const Node& item);
    bool operator==(const LockKey&) const = default;
};

struct REWARDVIDEO_TYPE : LockKey {
    bool open = false;
};

/// The items that open once the player has watched a reward video. All are locked again at every launch.
class RewardVideoManager : public Singleton<RewardVideoManager> {
public:
    RewardVideoManager() { initLock(); }
    void initLock();

    /// An item that is not in the table is open.
    bool getIconIsLock(const ListIconView& icon) const;
    bool getNodeIsLock(const Node& node) const;
    /// Puts the badge on the item if it is locked.
    void addIconLock(ListIconView& icon) const;
    void addNodeLock(Node& node) const;

    /// Plays a video for the item, or says that there is none.
    void onClickIconLock(ListIconView& icon);
    void onClickNodeLock(Node& node);
    void onRewardVideoClose(bool completed);
    /// Opens an item without a video and without ceremony.
    void setCurrentOpen(const std::string& name, int num);

    /// The item that the last video was started for, while it is still there.
    Node* getOpenLock() const { return openLock_.get(); }
    void setOpenLock(Node* item);
    /// Whether a video is ready.
    bool getRewardVideoSuccess() const { return rewardVideoSuccess_; }
    void setRewardVideoSuccess(bool ready) { rewardVideoSuccess_ = ready; }

    std::vector<REWARDVIDEO_TYPE> lockList;

private:
    void addBadge(Node& item, float height) const;
    void unlock(const LockKey& key);

    Weak<Node> openLock_;
    /// Outlasts the item, which a scene change or a new list may take away during the video.
    std::optional<LockKey> awaited_;
    bool rewardVideoSuccess_ = false;
};

}  // namespace game
