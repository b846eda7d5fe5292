// The tank's half of SaveFaceView. No tank outlives its scene, so each scene builds one from the game data.

#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/random.h"
#include "tank/delete_control.h"
#include "tank/save_face_view.h"
#include "tank/tank_life.h"

namespace game {
namespace {

std::string pictureOf(const std::string& stem, int id, const std::string& part = "") {
    return numbered("ewq_yugang/zhuangban/ewq_" + stem, id, part + ".png");
}

// The piece starts 30 above its place and sinks onto it in half a second. Its anchor is the middle
// of its foot, so for a place at height 100 the foot goes from 130 to 100.
Ref<Sprite> standingPiece(const PieceKind& kind, int id, Vec2 place) {
    constexpr Vec2 kDrop{0, 30};
    // Only ZHUANGSHI_HAIZAO has a withered picture, shown while the stored state is not 0, so that
    // state must be up to date before a piece is made.
    const bool withered = kind.id == ZHUANGSHI_HAIZAO && gameData().getZhuangShiStateKELVO() != 0;
    Ref<Sprite> piece = create<Sprite>(pictureOf(withered ? "kuwei" : kind.name, id));
    piece->setAnchor({0.5f, 0});
    piece->setPosition(place + kDrop);
    piece->run(moveBy(0.5f, -kDrop));
    return piece;
}

// Each stroke gains 66 - 16 = 50, so three gain 150, just what the drift takes back. If one of
// these numbers changed without the others, the jellyfish would creep further from its place in
// every round.
Ref<Sprite> jellyfish(const PieceKind& kind, int id, Vec2 place) {
    Ref<Sprite> body = create<Sprite>(pictureOf(kind.name, id, "_1"));
    body->setAnchor({0.5f, 1});
    body->setPosition(place);
    // Three strokes up, and a long drift back to where it began.
    body->run(
        forever(repeat(sequence(easeOut(moveBy(1.5f, {0, 66}), 3), moveBy(1.5f, {0, -16})), 3), moveBy(5, {0, -150})));

    Sprite& tentacles = body->add(create<Sprite>(pictureOf(kind.name, id, "_2")), -1);
    tentacles.setAnchor({0.5f, 1});
    tentacles.setPosition(body->size().center());
    tentacles.run(tentacleStroke());
    return body;
}

Yu& addFish(Node& holder, int tag) {
    Yu& fish = holder.add(KELVOYuManager::createYuByTag(tag));
    fish.setPosition(anyPlaceInTank());
    return fish;
}

}  // namespace

void SaveFaceView::addTank(const std::string& layout) {
    addBackground("ewq_csb/yugang_bj.csb");
    addUI(layout).at("gang").addNew<DeleteButtonLayer>();
    // The pieces built below read this state through `standingPiece`, so it is copied from the
    // tank's before the loop.
    gameData().setZhuangShiStateKELVO(gameData().getYuGangStateKELVO());
    ui().at("gang/ewq_zang").setVisible(isTankDirty());
    // `find` gives null for a layout without the node, so the counter is optional; the nodes asked
    // for with `at` are not.
    if (Node* counter = ui().find("gang/count_node")) counter->setVisible(false);

    for (const PieceKind& kind : kPieceKinds) {
        for (const int id : kind.items.get()) addPiece(kind, id, false);
    }
    addZhuangShiShaZiKELVO(false);
}

void SaveFaceView::addZhuangShiShaZiKELVO(bool withEffect) {
    auto& sand = ui().at<Sprite>("gang/ewq_shazi");
    sand.setPicture(pictureOf("shazi", gameData().getZhuangShiShaZiKELVO()));
    if (withEffect) ParManager::addXiangLianPar(sand, 1);
}

void SaveFaceView::addPiece(const PieceKind& kind, int id, bool withEffect) {
    Node& bed = ui().at("gang/haicao");
    // Pieces are counted by the name given below, so a new one takes the next place: with two
    // there already it gets `places[2]` and tag 3. The check against `places.size()` keeps the
    // index in range.
    const size_t index = bed.childrenNamed(kind.name).size();
    const DataManager::Places places = kind.places.get();
    if (kind.items.get().size() > kind.cap || index >= places.size()) return;

    Sprite& piece =
        bed.add(kind.floats() ? jellyfish(kind, id, places[index]) : standingPiece(kind, id, places[index]));
    piece.setName(kind.name);
    piece.setTag(static_cast<int>(index) + 1);
    CaoZuoNode::attachTo(piece);
    if (withEffect) ParManager::addXiangLianPar(piece, 1);
}

void SaveFaceView::addZhuangShiYuWithBingKELVO(int tag, bool sick) {
    Yu& fish = addFish(ui().at("gang/yu"), tag);
    settleInTank(fish, sick);
    CaoZuoNode::attachTo(fish);
}

Yu& SaveFaceView::addWeiYuWithBingKELVO(int tag, float hungerTime, bool sick, const FeedingSchool::Place& place) {
    Node& holder = ui().at("gang/yu_area");
    Yu& fish = addFish(holder, tag);
    fish.setPosition(place.start);
    fish.setScale(fish.scaleX() / 2, fish.scaleY() / 2);
    fish.fanzhuan(place.facesLeft ? kFacingLeft : kFacingRight);
    // A bubble is what a child reads, so none is hidden behind another fish.
    holder.setLiftsDescendants(true);
    fish.at("hungry_node").setLifted(true);
    // The lane is fitted after the halving, because the length of a fish's turn goes by its size
    // as drawn.
    const Lane lane = laneFor(fish, place.lane);
    if (sick) {
        swimSick(fish, lane);
    } else {
        swimHealthy(fish, hungerTime, lane, place.lengthSeconds);
    }
    return fish;
}

// `addFish` gives the fish its place first, since it then swims on at the height that it has.
void SaveFaceView::addZhuangShiYuKELVO(int tag) {
    swimForever(addFish(ui().at("gang/yu"), tag), false);
}

}  // namespace game
