#include "tank/feeding_view.h"

#include "frame/button_layer.h"
#include "kit/effect_manager.h"
#include "kit/pearls.h"
#include "services/level_bar.h"
#include "services/reader_manager.h"
#include "services/sound_manager.h"
#include "tank/tank_life.h"

namespace game {
namespace {

constexpr const char* kPellet = "yushi";
/// The height in the water at which pellets come to rest.
constexpr float kBottom = 80;
constexpr float kSinkingSpeed = 50;
constexpr float kChasingSpeed = 200;

/// A pellet that has shrunk away or faded out is gone as far as a fish can see.
bool isEdible(const Weak<Node>& pellet) {
    return pellet && pellet->parent() && pellet->opacity() > 0 && pellet->scaleX() != 0 && pellet->scaleY() != 0;
}

/// The boxes in the window of what stands in front of the water: the global buttons, and the level bar.
std::vector<Rect> overTheWater() {
    std::vector<Rect> boxes = ButtonLayer::getInstance().restingButtonBoxes();
    level* bar = level::current();
    if (!bar) return boxes;
    std::optional<Rect> whole;
    bar->walk([&](const Node& node) {
        if (!dynamic_cast<const Sprite*>(&node) || !node.isShown() || node.opacity() == 0) return;
        whole = whole ? whole->united(node.worldBox()) : node.worldBox();
    });
    if (whole) boxes.push_back(*whole);
    return boxes;
}

}  // namespace

void KELVOWeiShiToolView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/weishi_ui.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
    setUpPages(0);
}

void KELVOWeiShiToolView::onToolClick(const Touch&) {
    acknowledgeTap();
    for (int food = 1; food <= Yu::kFoodCount; ++food) {
        if (getClickNode()->name() == numbered("yushi", food)) currentFood_ = food;
    }
}

void KELVOWeiShiAnNiuView::onRun() {
    addUI(ReaderManager::getNodeFromStudio("ewq_csb/weiyu_anniu.csb", ALIGN_BOTTOM_CENTER, SCALE_SMALL));
}

void KELVOWeiShiAnNiuView::popIn() {
    setVisible(true);
    EffectManager::playBySmallToBig(ui().at("weiyu"), 1, 1);
    sound().playClickTool();
}

bool KELVOWeiShiAnNiuView::onTouchBegan(const Touch& touch) {
    if (!getIsClickNode(ui().find("weiyu"), touch.location)) return false;
    if (tray_->isVisible()) {
        tray_->addExitAction(TOOL_EXIT_BOTTOM);
    } else {
        tray_->addComeAction(TOOL_COME_BOTTOM);
    }
    return true;
}

void KELVOWeiShiView::onRun() {
    addTank();
    ui().at("gang").setScale(kTankZoom);
    foodTray_ = addNew<KELVOWeiShiToolView>();
    feedButton_ = addNew<KELVOWeiShiAnNiuView>(*foodTray_);
    foodTray_->setVisible(false);
    feedButton_->setVisible(false);

    school_.emplace(ui().at("gang/yu_area"), overTheWater());
    const std::vector<Resident> residents = storedResidents();
    std::vector<float> clocks = gameData().getEYuTimeKELVO();
    clocks.resize(residents.size());
    std::vector<bool> sick;
    sick.reserve(residents.size());
    for (const Resident& resident : residents) sick.push_back(resident.sick);
    const std::vector<FeedingSchool::Place> places = school_->spreadOut(sick);
    for (size_t i = 0; i < residents.size(); ++i) {
        Yu& fish = addWeiYuWithBingKELVO(residents[i].species, clocks[i], residents[i].sick, places[i]);
        places_.emplace_back(fish, places[i]);
    }

    run(after(kEntranceSeconds, [this] {
        feedButton_->popIn();
        setUpdating(true);
    }));
}

bool KELVOWeiShiView::onTouchBegan(const Touch& touch) {
    const int food = foodTray_->currentFood();
    if (food != 0 && getIsClickNode(&water(), touch.location)) dropPellet(food, touch.location);
    return false;
}

void KELVOWeiShiView::dropPellet(int food, Vec2 worldPoint) {
    auto& pellet = water().addNew<Sprite>(Yu::foodPicture(food));
    pellet.setName(kPellet);
    pellet.setTag(food);
    pellet.setScale(0.5f);
    pellet.setPosition(water().toLocal(worldPoint));
    const float wholeSeconds = std::max(0.0f, std::trunc((pellet.y() - kBottom) / kSinkingSpeed));
    pellet.run(sequence(moveTo(wholeSeconds, {pellet.x(), kBottom}), delay(5), fadeOut(1), removeSelf()));
    sound().playEffect("Dunmarrow/sayushi.mp3");
}

void KELVOWeiShiView::update(float) {
    for (Yu* fish : allFish()) {
        if (!fish->isHungry() || fish->moveState == MOVE_STATE_TARGET) continue;
        const std::vector<Node*> pellets = water().childrenNamed(kPellet);
        const auto wanted = std::ranges::find(pellets, fish->foodType, &Node::tag);
        if (wanted != pellets.end()) {
            chase(*fish, **wanted);
        } else if (const FeedingSchool::Place* place = placeOf(*fish); place && fish->moveState == MOVE_STATE_NONE) {
            // It has eaten down by the sand, or lost a chase there: hungry again and with nothing to chase, it goes
            // back to its own height, where its bubble is clear of the others.
            returnToLane(*fish, place->start.y, place->lengthSeconds, laneFor(*fish, place->lane),
                         sharingHeightWith(*fish));
        }
    }
}

const FeedingSchool::Place* KELVOWeiShiView::placeOf(const Yu& fish) const {
    const auto entry = std::ranges::find_if(places_, [&](const auto& held) { return held.first.get() == &fish; });
    return entry == places_.end() ? nullptr : &entry->second;
}

const Yu* KELVOWeiShiView::sharingHeightWith(const Yu& fish) const {
    const FeedingSchool::Place* own = placeOf(fish);
    if (!own) return nullptr;
    for (const auto& [other, place] : places_) {
        if (other && other.get() != &fish && place.row == own->row) return other.get();
    }
    return nullptr;
}

void KELVOWeiShiView::swimWhileFed(Yu& fish) const {
    game::swimWhileFed(fish, laneFor(fish, school_->laneAt(fish.y())));
}

void KELVOWeiShiView::chase(Yu& fish, Node& pellet) {
    // The chase takes as long as the way from where the fish is now. Turning round for it, the fish turns about
    // itself, as it does at a wall, so its mouth comes nearer the pellet, or past one that lay under its body, and it
    // swims on from there at whatever pace brings its mouth to the pellet in time. Where the pellet lay close behind
    // its mouth, it is further off once the fish has turned, and the fish takes as long as that is at its speed.
    const Vec2 place = fish.position();
    const auto meetingPoint = [&](float seconds) {
        return fish.toParent(water().toWorld({pellet.x(), std::max(kBottom, pellet.y() - kSinkingSpeed * seconds)}));
    };
    const auto secondsTo = [&](Vec2 from) {
        return distance(from, fish.toParent(pellet.worldPosition())) / kChasingSpeed;
    };
    float seconds = secondsTo(place);
    turnAboutTowards(fish, meetingPoint(seconds).x);
    seconds = std::max(seconds, secondsTo(fish.position()));
    // Its tail stays in the water that the window shows, though its mouth may then stop a little short of a pellet
    // that lay under its body close to the glass.
    Vec2 target = meetingPoint(seconds);
    const Lane lane = laneFor(fish, school_->laneAt(target.y));
    target.x =
        fish.facesLeft() ? std::min(target.x, lane.right.xAfterTurning) : std::max(target.x, lane.left.xAfterTurning);
    fish.GuDingMoveState(seconds, place, target);

    // The fish runs this, not the pellet: it ends with a chase that is called off, and outlives a pellet that fades.
    fish.run(after(seconds, [this, &fish, prey = Weak<Node>(pellet)] {
        if (isEdible(prey)) {
            eat(fish, *prey);
        } else {
            swimWhileFed(fish);
        }
    }));
}

void KELVOWeiShiView::eat(Yu& fish, Node& pellet) {
    payPearls(*this, fish.worldPosition(), fish.fishLevel);
    fish.setJiEState(JIE_STATE_FED);
    swimWhileFed(fish);
    pellet.removeFromParent();
    sound().playEffect("Dunmarrow/chiyushi.mp3");

    // The others may have been after the same pellet. They look for another from the next frame on.
    for (Yu* other : allFish()) {
        if (!other->isHungry()) continue;
        other->setMoveState(MOVE_STATE_NONE);
        swimWhileFed(*other);
    }
}

}  // namespace game
