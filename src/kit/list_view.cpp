/*
 * Shows icons in a scrolling table and tells taps, scrolls and pulls apart. `present` builds the
 * table, slides the list in and scrolls through it; the table asks back here for the count, sizes
 * and cells. A touch belongs to the table until it moves far enough across the scroll direction,
 * when it becomes a drag. `icons_` holds the icons, while the table and the pressed icon are held
 * weakly.
 */
#include "kit/list_view.h"

#include "frame/button_layer.h"
#include "frame/layers.h"
#include "kit/effect_manager.h"
#include "services/records.h"
#include "services/reward_video_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr float kShortestCell = 100;
constexpr float kPullDistance = 60;
constexpr float kSlideSeconds = 0.5f;

// An icon whose picture has faded out fully can be neither tapped nor pulled.
bool isUsedUp(const ListIconView& icon) {
    const Node* picture = icon.find("icon");
    return picture && picture->opacity() == 0;
}

}  // namespace

void ListView::onExit() {
    DropView::onExit();
    icons_.clear();
}

void ListView::present(Icons icons, LIST_DIRECTION direction) {
    addIconView(std::move(icons), direction);
    setListVisible(true);
    playEndSlideStart();
}

void ListView::addIconView(Icons icons, LIST_DIRECTION direction) {
    if (table_) table_->removeFromParent();
    icons_ = std::move(icons);
    direction_ = direction;

    Node& area = ui().at("quyu");
    table_ = area.addNew<TableView>(
        *this, area.size(),
        direction == LIST_VERTICAL ? TableView::Direction::Vertical : TableView::Direction::Horizontal);
    // The two factors leave the table at the layout's own scale: at 0.8 it is 0.8 * 1.25 * 0.8 =
    // 0.8.
    area.setScale(1 / ui().scaleX());
    table_->setScale(ui().scaleX());
}

Rect ListView::fitInto(const Rect& room) {
    Node& layout = ui();
    const Rect background = layout.at("bg").boundingBox();
    // Only the height is compared, and the list is never enlarged: an 800 high background in a 600
    // high room gives at most 0.75.
    const float scale = std::min(layout.scaleX(), room.size().height / background.size().height);
    layout.setScale(scale);
    layout.setPosition({});
    const Rect placed = layout.localTransform().apply(background);
    const Vec2 shift{room.right - placed.right, room.top - placed.top};
    layout.setPosition(shift);
    if (table_) {
        layout.at("quyu").setScale(1 / scale);
        table_->setScale(scale);
    }
    return {placed.left + shift.x, placed.bottom + shift.y, placed.right + shift.x, placed.top + shift.y};
}

Size ListView::getIconSize(int index) const {
    const Ref<ListIconView> icon = iconAt(index);
    if (!icon) return {};
    if (!direction_) return icon->size();
    // A vertical cell is as wide as the area and at least 100 high, so an icon 80 high still gets
    // a 100 high cell.
    const Size area = ui().at("quyu").size();
    return direction_ == LIST_VERTICAL ? Size{area.width, std::max(icon->size().height, kShortestCell)}
                                       : Size{std::max(icon->size().width, kShortestCell), area.height};
}

Ref<Node> ListView::tableCellAtIndex(TableView& table, int index) {
    // A cell the table still holds is handed back, as a second one would be built round the same
    // icon node.
    if (Ref<Node> existing = table.cellAtIndex(index)) return existing;
    Ref<Node> cell = create<Node>();
    cell->add(icons_.at(index)).setPosition(getIconSize(index).center());
    return cell;
}

void ListView::tableCellTouched(TableView&, int index) {
    // The copied reference keeps the icon alive even if its `onClick` replaces the list's content.
    const Ref<ListIconView> tapped = iconAt(index);
    if (!tapped || isUsedUp(*tapped)) return;
    RewardVideoManager& locks = RewardVideoManager::getInstance();
    if (locks.getIconIsLock(*tapped)) return locks.onClickIconLock(*tapped);

    tapped->onClick(touchPoint_);
    tapped->onClick();
    sound().playClickToolDouDou();
    EffectManager::playToFlatToInit(*tapped, 1, 1);
    for (const Ref<ListIconView>& icon : icons_) icon->onClickEffect(icon == tapped);
    CollectionManager::getInstance().openCollect();
}

bool ListView::onTouchBegan(const Touch& touch) {
    // A list is asked ahead of the popup layer and the global buttons, even when a level-up or the open fan lies over
    // it; they take the tap instead.
    if (UiLayer::getInstance().find("level_up") || ButtonLayer::getInstance().isFanOpen()) return false;
    if (!table_ || !table_->onTouchBegan(touch)) return false;
    touchPoint_ = touch.location;
    // A touch between cells gives -1, hence no icon, and cannot become a pull.
    pressedIcon_ = iconAt(table_->touchedCell().value_or(-1));
    return true;
}

void ListView::onTouchMoved(const Touch& touch) {
    if (getDropNode()) return onListDropMoved(touch);
    if (!isPulledOut(touch)) return table_->onTouchMoved(touch);
    // Later moves and the release go to the drag, so without this the table would be left in the
    // middle of a touch.
    table_->onTouchCancelled(touch);
    onListDropBegan(touch);
}

void ListView::onTouchEnded(const Touch& touch) {
    if (getDropNode()) return onListDropEnded(touch);
    pressedIcon_ = {};
    // Set before the table hears of the release, so a tap reported from there carries the release
    // point.
    touchPoint_ = touch.location;
    table_->onTouchEnded(touch);
}

bool ListView::isPulledOut(const Touch& touch) const {
    if (!isDroped_ || !pressedIcon_ || isUsedUp(*pressedIcon_) || pressedIcon_->getIconNum() < 0) return false;
    const Vec2 moved = touch.location - touchPoint_;
    // Only movement across the scroll direction counts; at layout scale 0.5 it must exceed 30.
    return std::abs(direction_ == LIST_VERTICAL ? moved.x : moved.y) > kPullDistance * ui().scaleX() &&
           !RewardVideoManager::getInstance().getIconIsLock(*pressedIcon_);
}

void ListView::onListDropBegan(const Touch& touch) {
    setDropNode(pressedIcon_.get());
    onDropBegin(touch, {.image = pressedIcon_->find("icon_bg") ? pressedIcon_->getFileName() : "", .scale = 1.2f});
}

void ListView::onListDropEnded(const Touch& touch) {
    if (Sprite* copy = getDropingView()) copy->setVisible(false);
    onDropEnd(touch);
    CollectionManager::getInstance().openCollect();
}

void ListView::setListVisible(bool visible) {
    if (!table_) {
        if (!visible) setVisible(false);
        return;
    }
    const Size background = ui().at("bg").size();
    const Vec2 offScreen =
        direction_ == LIST_VERTICAL ? background.at(ui().scaleX(), 0) : background.at(0, -ui().scaleY());
    ui().stopActions();
    // Ends a slide still running, along with its closing step; otherwise an earlier hide could
    // blank a list being shown.
    stopActions();
    if (visible) {
        setVisible(true);
        // Only the first showing jumps off screen. Later ones start where the list is, so a hide
        // cut short turns round smoothly.
        if (!std::exchange(slidePlaced_, true)) setPosition(offScreen);
        run(sequence(moveTo(kSlideSeconds, {}), call([this] { clearEvent(false); })));
    } else {
        clearEvent(true);
        run(sequence(delay(0.1f), moveTo(kSlideSeconds, offScreen), hide()));
    }
}

void ListView::playEndSlideStart() {
    if (!table_) return;
    // The first icon is at the least offset in a vertical list and at the greatest in a horizontal
    // one.
    if (direction_ == LIST_VERTICAL) return runThrough(table_->maxContainerOffset(), table_->minContainerOffset());
    playStartSlideEnd();
}

void ListView::playStartSlideEnd() {
    if (table_) runThrough(table_->minContainerOffset(), table_->maxContainerOffset());
}

void ListView::runThrough(Vec2 from, Vec2 to) {
    table_->reloadData();
    table_->setContentOffset(from);
    table_->scrollTo(to, kSlideSeconds);
}

}  // namespace game
