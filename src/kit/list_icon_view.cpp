/*
 * Builds a list item from pictures placed on it and marks the chosen one. The size comes from the
 * first picture, the background or the caller, and children are placed by the size of that moment,
 * so a background goes in before its picture.
 */
#include "kit/list_icon_view.h"

#include "kit/motions.h"
#include "services/reward_video_manager.h"

namespace game {

void ListIconView::takeSize(Size size) {
    setAnchor({0.5f, 0.5f});
    setSize(size);
}

void ListIconView::addFile(const std::string& file, float scale) {
    constexpr float kRoomAround = 1.28f;
    fileName_ = file;
    // Only a first picture sizes the item: 100 by 50 at scale 1 gives 128 by 64. After a
    // background it is just centred.
    const bool isFirst = !find("icon") && !find("icon_bg");
    auto& picture = addNew<Sprite>(file);
    if (isFirst) {
        picture.setName("icon");
        takeSize(picture.size() * (kRoomAround * scale));
    }
    picture.setScale(scale);
    picture.setPosition(size().center());
    RewardVideoManager::getInstance().addIconLock(*this);
}

void ListIconView::addBgFile(const std::string& file) {
    auto& background = addNew<Sprite>(file);
    background.setName("icon_bg");
    takeSize(background.size());
    background.setPosition(size().center());
}

void ListIconView::addMoreNode(const Ref<Node>& left, const Ref<Node>& right, Size size) {
    takeSize(size);
    add(left).setName("icon1");
    left->setPosition(size.at(0.25f, 0.5f));
    add(right).setName("icon2");
    right->setPosition(size.at(0.75f, 0.5f));
}

void ListIconView::onClickEffect(bool selected) {
    // The old sign goes first, so choosing an item twice leaves one sign.
    removeChild("list_yes");
    if (!selected || (isClickFlag_ != kTurningHalo && isClickFlag_ != kTickAtFoot)) return;

    Sprite& sign = add(create<Sprite>(numbered("list_yes_", isClickFlag_, ".png")), -1);
    sign.setName("list_yes");
    if (isClickFlag_ == kTurningHalo) {
        sign.setPosition(size().center());
        sign.run(spin(2));
    } else {
        sign.setAnchor({0.5f, 0});
        sign.setPosition(size().at(0.5f, 0));
    }
}

}  // namespace game
