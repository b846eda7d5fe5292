/*
 * Shows the map and leads from it into the rooms. The tags of the layout's nodes carry the room
 * numbers, which are looked up, saved and turned into scenes here. A tap on a room changes the
 * scene on release, while onSeleteScene first zooms in on the place and enters after a delay.
 * Several methods look for optional parts of the layout and skip those that are absent.
 */
#include "meta/map_view.h"

#include "frame/button_layer.h"
#include "frame/screen_manager.h"
#include "kit/effect_manager.h"
#include "kit/motions.h"
#include "kit/par_manager.h"
#include "services/data_manager.h"
#include "services/language_manager.h"
#include "services/local_manager.h"
#include "services/random.h"
#include "services/reader_manager.h"
#include "services/records.h"
#include "services/sound_manager.h"

namespace game {
namespace {

// These values are compared with node tags and index the scenes in enterRoom, so the three have to
// keep the same order.
enum Room { kPonds = 1, kTank, kClinic, kMakeUp, kDressUp };

/// The ponds and the tank each have more than one door.
void enterRoom(int room, CURRENTSCENE ponds, CURRENTSCENE tank) {
    // kClinic, for example, is 3 and takes index 3 - 1 = 2, SCENE_ZHENSUO. A tag outside the rooms
    // changes nothing.
    const CURRENTSCENE scenes[] = {ponds, tank, SCENE_ZHENSUO, SCENE_HUAZHUANG, SCENE_ZHUANGBAN};
    if (room >= kPonds && room <= kDressUp) ScreenManager::getInstance().changeScene(scenes[room - kPonds], true);
}

Node* childWith(const Node& parent, std::string_view name, int tag) {
    const std::vector<Node*> named = parent.childrenNamed(name);
    const auto child = std::ranges::find(named, tag, &Node::tag);
    return child == named.end() ? nullptr : *child;
}

}  // namespace

void MapView::onRun() {
    addBackground("ewq_csb/ditu_bj.csb");
    addUI(ReaderManager::getActionNodeFromStudio("ewq_csb/ditu.csb", ALIGN_CENTER, SCALE_SMALL, true));
    ButtonLayer::getInstance().setNextVisible(false, true);

    const char* labels = LanguageManager::getInstance().isChinese() ? "ewq_ditu/ui" : "ewq_ditu/uiyw";
    for (Node* room : ui().childrenNamed("step")) {
        room->at<Sprite>("name").setPicture(numbered(labels, room->tag(), ".png"));
        room->setOpacity(0);
        // The rooms appear one after another: room 3 starts to bob after 1.2 seconds, begins to
        // fade in at 2.2 and is fully visible at 3.2.
        room->run(sequence(delay(0.4f * static_cast<float>(room->tag())), spawn(bob(), sequence(delay(1), fadeIn(1)))));
    }
}

bool MapView::onTouchBegan(const Touch& touch) {
    // Where rooms overlap, the one in front gets the touch.
    setClickNode(firstHit(frontFirst(ui().childrenNamed("step")), touch.location));
    return getClickNode() != nullptr;
}

void MapView::onTouchEnded(const Touch& touch) {
    Node* room = getClickNode();
    if (!getIsClickNode(room, touch.location)) return;
    gameData().setFirstMapKELVO(0);
    // Saved before leaving, because enterMap reads it to place the figure at the room visited
    // last.
    gameData().setLastRoomKELVO(room->tag());
    clearEvent(true);
    sound().playClickTool();
    room->run(squash(1, 1));
    enterRoom(room->tag(), SCENE_XUANZE, LocalManager::isFirstCleaning() ? SCENE_QINGLI : SCENE_YUGANG);
}

void MapView::onSeleteScene(Node& place) {
    // Has to come before addCurrentMap, which reads the number back to find where the flag
    // belongs.
    MapManager::getInstance().setCurrentMap(place.tag());
    addCurrentMap();
    sound().playClickTool();
    EffectManager::playToFlatToInit(place, 1, 1);
    if (Node* twin = childWith(ui(), "step", place.tag())) EffectManager::playToFlatToInit(*twin, 1, 1);

    constexpr float kZoom = 1.2f;
    // Shifting the map against the zoom keeps the chosen place still. With the map at x 300 and
    // the place at 400, the shift is -100 * 0.2 = -20, and the place ends at 280 + 100 * 1.2 =
    // 400.
    const Vec2 fromPlace = ui().position() - ui().toParent(place.worldPosition());
    ui().run(spawn(scaleBy(0.5f, kZoom), moveBy(0.5f, fromPlace * (kZoom - 1))));

    const auto sparkle = [](Node& node) { ParManager::addParticle("particle/guanka/particle_guanka.plist", node); };
    const auto enter = [](Node& node) {
        if (node.name() == "step" || node.name() == "level") enterRoom(node.tag(), SCENE_YUTANG_1, SCENE_YUGANG);
    };
    // The first delay lasts as long as the zoom, so the sparkle starts once the map has settled.
    // The room opens a second later.
    place.run(sequence(delay(0.5f), callWithNode(sparkle), delay(1), callWithNode(enter)));
}

void MapView::addCurrentMap() {
    Node* flag = ui().find("flag");
    const Node* place = childWith(ui(), "level", MapManager::getInstance().getCurrentMap());
    if (!flag || !place) return;
    flag->setPosition(place->position());
    EffectManager::playToFlatToInit(*flag, 1, 1);
}

void MapView::enterMap() {
    for (int n = 1; n <= 6; ++n) {
        if (Node* fountain = ui().find(numbered("root/gk/penquan", n))) {
            ParManager::addNodeParticle("Dunmarrow/penquan.plist", *fountain).setScale(0.25f);
        }
    }
    room_ = gameData().getLastRoomKELVO();
    // The figure has to be in place before it starts hopping, since the hops are relative to where
    // it stands.
    moveNode(room_);
    if (Node* figure = ui().find("root/shu/ren")) {
        figure->setVisible(true);
        node_jumpForever(*figure);
    }
}

void MapView::moveNode(int room) {
    Node* figure = ui().find("root/shu/ren");
    // The spot is sought among the figure's own siblings, so its position can be copied without
    // conversion. An unknown room leaves the figure where it is.
    if (const Node* spot = figure ? figure->parent()->childWithTag(room) : nullptr)
        figure->setPosition(spot->position());
}

void MapView::node_jumpForever(Node& figure) {
    constexpr Vec2 kHop{0, 20};
    // Equal moves up and down bring it back to its starting height after each hop.
    figure.run(forever(easeInOut(moveBy(1, kHop), 3), easeInOut(moveBy(1, -kHop), 3)));
    for (const char* name : {"left", "right"}) {
        if (Node* wing = figure.find(name)) wing->run(forever(scaleTo(1, 1, 1), scaleTo(1, 0.5f, 1)));
    }
}

void MapView::update(float seconds) {
    pulseTimer_ += seconds;
    if (pulseTimer_ < 2) return;
    pulseTimer_ = 0;
    const Node* places = ui().find("root/gk");
    if (Node* place = places ? places->childWithTag(randomBelow(6) + 1) : nullptr) {
        // The second factor undoes the first, so repeated pulses do not change the place's size. A
        // pulse takes 0.6 seconds and is over before the next can start.
        place->run(sequence(easeInOut(scaleBy(0.3f, 1.1f), 2), easeInOut(scaleBy(0.3f, 1 / 1.1f), 2)));
    }
}

}  // namespace game
