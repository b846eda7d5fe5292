/*
 * Runs the card album and the presentation of a newly won card. In the album, a tap hides a
 * collected card and enlarges a copy of it over a shade, and the next tap sends the copy back. The
 * click node and the child named "selectView" together hold that state, so both have to change in
 * step. The presentation runs on a fixed timetable that ends with the view removing itself.
 */
#include "meta/card_views.h"

#include "engine/particles/particle_system.h"
#include "frame/button_layer.h"
#include "frame/screen_manager.h"
#include "kit/effect_manager.h"
#include "kit/motions.h"
#include "services/random.h"
#include "services/records.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr int kFaceDown = 0;
constexpr Vec2 kShadePlace{340, 512};
constexpr Vec2 kCloseUpPlace{340, 440};
constexpr float kCloseUpSeconds = 0.5f;
constexpr float kPresentationSeconds = 4;
constexpr float kFlightSeconds = 1;
constexpr const char* kFlightSound = "lizilingling.mp3";

std::string cardPicture(int id) {
    return numbered("collect/card_", id, ".png");
}

bool isCollected(const Node* card) {
    return CollectionManager::getInstance().getCollect(card->tag()).open;
}

}  // namespace

void CollectionView::onRun() {
    addGrayLayer();
    addUI("collect/collection.csb");
    for (Node* card : ui().childrenNamed("card")) {
        // A card's tag is both its id in the records and the number of its picture, while picture
        // 0 is the back of a card not yet collected.
        dynamic_cast<Sprite&>(*card).setPicture(cardPicture(isCollected(card) ? card->tag() : kFaceDown));
    }
    addSparkles();
}

std::vector<Node*> CollectionView::collectedCards() const {
    std::vector<Node*> cards = ui().childrenNamed("card");
    std::erase_if(cards, std::not_fn(isCollected));
    return cards;
}

void CollectionView::addSparkles() {
    std::vector<Node*> cards = collectedCards();
    // One or two cards all sparkle. From three on, two are drawn at random, and both draws may hit
    // the same card.
    if (const int count = static_cast<int>(cards.size()); count > 2) {
        cards = {cards[randomBelow(count)], cards[randomBelow(count)]};
    }
    for (Node* card : cards) card->addNew<ParticleSystem>("collect/kapian.plist").setPosition(card->size().center());
}

bool CollectionView::onTouchBegan(const Touch& touch) {
    // While a copy is out, the click node has to remain the card it came from, because putBack
    // needs that card's place and scale.
    if (ui().find("selectView")) return true;
    setClickNode(firstHit({&ui().at("close")}, touch.location));
    if (getClickNode()) return true;
    setClickNode(firstHit(collectedCards(), touch.location));
    if (getClickNode()) sound().playClickTool();
    return true;
}

void CollectionView::onTouchEnded(const Touch&) {
    Node* clicked = getClickNode();
    if (!clicked) return;
    if (clicked->name() == "close") {
        removeSUINode(*this, ADD_UI_WHOLE);
    } else if (Node* copy = ui().find("selectView"); !copy) {
        takeOut(dynamic_cast<Sprite&>(*clicked));
    } else if (copy->opacity() == kUsable) {
        // A copy already on its way back is kBusy, so further taps cannot start a second return.
        putBack(*copy, *clicked);
    }
}

void CollectionView::takeOut(Sprite& card) {
    Sprite& shade = ui().add(stretchedOverWindow("hui.png"));
    shade.setName("huiceng");
    shade.setPosition(kShadePlace);
    // In a small window the album is scaled down, and the shade must make up for that.
    const float spare = 2 * std::max(ui().scaleX(), 1 / ui().scaleX());
    // At an album scale of 0.5, spare is 2 * max(0.5, 2) = 4, which the album shrinks to 2 on
    // screen.
    shade.setScale(shade.scaleX() * spare, shade.scaleY() * spare);

    Sprite& copy = EffectManager::getNewSprite(card);
    copy.setName("selectView");
    copy.run(spawn(moveTo(kCloseUpSeconds, kCloseUpPlace), scaleTo(kCloseUpSeconds, 2)));
    // Hidden rather than removed, since the copy later flies back to its position.
    card.setVisible(false);
}

void CollectionView::putBack(Node& copy, Node& card) {
    copy.setOpacity(kBusy);
    // The tap may come while the copy is still growing, and the unfinished move would pull against
    // the return.
    copy.stopActions();
    copy.run(sequence(spawn(moveTo(kCloseUpSeconds, card.position()), scaleTo(kCloseUpSeconds, card.scaleX())),
                      call([this, &card] {
                          card.setVisible(true);
                          // A touch can begin during the return and end after it. Without a click
                          // node its release does nothing, instead of taking the card out again.
                          setClickNode(nullptr);
                          ui().removeChild("huiceng");
                      }),
                      removeSelf()));
}

void CollectCardView::onRun() {
    addGrayLayer();
    addUI("collect/collect.csb");
    sound().playEffect("hecai.mp3");
    ui().at("guang").run(spin(1));
    // The second wait equals the flight begun by flyOff, so the sound stops and the view goes as
    // the card arrives, 4 + 1 = 5 seconds after the start.
    run(sequence(after(kPresentationSeconds, [this] { flyOff(); }),
                 after(kFlightSeconds, [] { sound().stopLoopEffect(kFlightSound); }), removeSelf()));
}

void CollectCardView::addCollectCard(int id) {
    // Looks in the layout that onRun loads, so the view has to be running before this is called.
    auto& card = ui().at<Sprite>("core");
    card.setPicture(cardPicture(id));
    card.run(forever(scaleTo(0.5f, 1.1f * card.scaleX()), scaleTo(0.5f, 0.9f * card.scaleX())));

    auto& trail = ui().addNew<ParticleSystem>("collect/gensui.plist");
    trail.setName("particle");
    trail.setPosition(card.position());
}

void CollectCardView::flyOff() {
    ui().at("guang").setVisible(false);
    sound().playLoopEffect(kFlightSound);
    // The button belongs to another layer, so its place goes through world coordinates into those
    // of this layout.
    const Vec2 target = ui().toLocal(ButtonLayer::getInstance().achievementButton().worldPosition());
    for (Node* flier : {ui().find("core"), ui().find("particle")}) {
        if (!flier) continue;
        // Ends the card's endless swelling, which would otherwise fight the shrinking below.
        flier->stopActions();
        flier->run(spin(0.25f));
        flier->run(spawn(moveTo(kFlightSeconds, target), scaleTo(kFlightSeconds, 0.1f)));
    }
}

}  // namespace game
