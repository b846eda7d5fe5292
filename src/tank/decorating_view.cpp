/*
 * Runs the screen where the player lays sand and adds, drags or deletes pieces. A pick updates the
 * stored lists first and then puts the piece in the tank. A touch remembers its start and the
 * piece under it, its moves tell a tap from a drag, and its end drops the piece or opens its
 * delete control. The piece's name leads to its kind and its tag to its stored entry, so both must
 * match the game data.
 */
#include "tank/decorating_view.h"

#include "kit/head_manager.h"
#include "services/sound_manager.h"
#include "tank/delete_control.h"

namespace game {
namespace {

constexpr int kFadedFish = 155;
/// A finger that stays within this many points is tapping.
constexpr float kTapSlack = 5;
/// How far up a standing piece the finger holds it.
constexpr float kGrip = 0.75f;

// Floating pieces move only sideways. For the others, a fall still in progress is stopped first,
// or it would go on moving the piece against the finger. With a piece 100 high and a floor of 10,
// a finger at 200 puts it at 125, and one at 60 gives -15, which is raised to 10.
void carry(Node& piece, const PieceKind& kind, Vec2 finger) {
    piece.setX(std::clamp(finger.x, -kind.xLimit, kind.xLimit));
    if (!kind.floats()) {
        piece.stopActions();
        piece.setY(std::max(kind.floor, finger.y - kGrip * piece.size().height));
    }
    kind.storeX(piece.tag(), piece.x());
}

// Must return early for floating pieces, whose rate of 0 would be a divisor. Coral let go at 106
// has 96 to fall: the root of 2 * 96 / 3 is 8, so it takes 1.6 seconds.
void letFall(Node& piece, const PieceKind& kind) {
    if (kind.floats()) return;
    const float height = piece.y() - kind.floor;
    piece.run(easeIn(moveBy(0.2f * std::sqrt(2 * height / kind.fallRate), {0, -height}), kind.fallRate));
}

}  // namespace

void KELVOZhuangShiView::onRun() {
    addTank();
    const Ref<KELVOZhuangShiListView> list = KELVOZhuangShiListView::create();
    toolView_ = add(KELVOZhuangShiToolView::create(*list));
    itemList_ = add(list);
    toolView_->setVisible(false);
    itemList_->setVisible(false);
    gameData().setNeedZhuangShiKELVO(false);

    for (const int species : gameData().getAddYuKELVO()) addZhuangShiYuKELVO(species);
    for (Yu* fish : fishIn(ui().at("gang/yu"))) fish->fadeAsOne(kFadedFish);

    run(after(kEntranceSeconds, [this] {
        gameData().setZhuangShiStateKELVO(0);  // New seaweed is fresh, however dirty the tank.
        toolView_->addComeAction(TOOL_COME_RIGHT);
    }));
}

void KELVOZhuangShiView::pick(KELVOZHUANGSHI_LIST kind, int item) {
    // Sand is one stored value and not a list, and pieceKind() would throw for it.
    if (kind == ZHUANGSHI_SHAZI) {
        gameData().setZhuangShiShaZiKELVO(item);
        return addZhuangShiShaZiKELVO(true);
    }
    const PieceKind& pieces = pieceKind(kind);
    const Node* oldest = bed().find(pieces.name);
    if (oldest && pieces.items.get().size() >= pieces.cap) CaoZuoNode::of(*oldest)->cleanParent();
    pieces.append(item);
    addPiece(pieces, item, true);
    showHintOnce();
}

void KELVOZhuangShiView::showHintOnce() {
    if (!gameData().getZhuangShiTiShiKELVO()) return;
    gameData().setZhuangShiTiShiKELVO(false);
    const std::vector<Node*> pieces = bed().children();
    if (!pieces.empty()) HeadManager::addClickHead(*pieces.front(), HEAD_CENTER);
}

Node* KELVOZhuangShiView::pieceAt(Vec2 worldPoint) const {
    for (const char* holder : {"gang/shuimu", "gang/haicao", "gang/jiashan", "gang/shanhu"}) {
        for (Node* piece : frontFirst(ui().at(holder).children())) {
            // A piece being deleted is already scaled to 0.99, so this exact test passes over it
            // while it shrinks away.
            if (piece->scaleX() == 1 && getIsClickNode(piece, worldPoint)) return piece;
        }
    }
    return nullptr;
}

bool KELVOZhuangShiView::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.location;
    isMoved_ = false;
    Node* piece = pieceAt(touch.location);
    setClickNode(piece);
    if (!piece) {
        itemList_->setListVisible(false);
    } else if (piece->parent() == &bed()) {
        HeadManager::removeClickHead();
        sound().playClickTool();
    }
    return piece != nullptr;
}

void KELVOZhuangShiView::onTouchMoved(const Touch& touch) {
    const Vec2 travel = touch.location - touchStart_;
    // Each axis is tested alone, so a travel of (5, 5) is still a tap and (6, 0) a drag. Once set,
    // the flag holds until the next touch, even if the finger comes back.
    if (std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack) isMoved_ = true;
    Node* piece = getClickNode();
    if (!isMoved_ || !piece) return;
    if (const PieceKind* kind = kindOfPiece(*piece)) carry(*piece, *kind, piece->toParent(touch.location));
}

void KELVOZhuangShiView::onTouchEnded(const Touch&) {
    Node* piece = getClickNode();
    const PieceKind* kind = piece ? kindOfPiece(*piece) : nullptr;
    if (!kind) return;
    if (isMoved_) {
        letFall(*piece, *kind);
    } else {
        CaoZuoNode::of(*piece)->start_anim();
    }
}

}  // namespace game
