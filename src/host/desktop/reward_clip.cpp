/*
 * Plays a short film inside a television panel while a bar fills, then reports whether it was
 * watched to the end. Both the end of the clock and a dismissal go through close, which passes the
 * outcome to onClose_.
 */
#include "host/desktop/reward_clip.h"

#include "engine/render/renderer.h"
#include "engine/scene/layout.h"
#include "engine/ui/loading_bar.h"
#include "services/local_manager.h"
#include "services/skeleton_manager.h"
#include "services/sound_manager.h"

namespace game {
namespace {

constexpr const char* kFilm = "host/film.csb";
constexpr float kFilmSeconds = 5;
constexpr float kChestOpensAt = 3.4f;
/// Shares no factor with the number of species, so every one gets its turn.
constexpr int kCastingStep = 7;

/// Shows its children only within its own box.
class Screen : public Node {
    // The node's box is carried through its transform before clipping, so the clip follows the
    // panel while it pops up.
    void drawSubtree(Renderer& renderer, const Affine& transform, const Tint& tint) override {
        renderer.drawClipped(transform.apply(Rect::from({}, size())),
                             [&] { Node::drawSubtree(renderer, transform, tint); });
    }
};

}  // namespace

void RewardClip::onRun() {
    setName("phone_clip");
    open("host/television.csb");

    Node& opening = ui().at("screen");
    auto& screen = opening.addNew<Screen>();
    screen.setSize(opening.size());
    Node& film = screen.add(loadLayout(kFilm));
    cast(film);
    film.run(timeline(kFilm));
    film.run(sequence(delay(kChestOpensAt), playing("lingling.mp3")));

    auto& progress = ui().at<LoadingBar>("progress");
    // This tween is the clock as well as the bar: close(true) follows it after 5 s, whatever the
    // length of the film's own timeline.
    run(sequence(tween(kFilmSeconds, [&progress](Node&, float t) { progress.setPercent(100 * t); }),
                 call([this] { close(true); })));
}

void RewardClip::cast(const Node& film) const {
    const std::vector<Node*> roles = film.childrenNamed("role");
    int turn = showing_ * static_cast<int>(roles.size());
    for (Node* role : roles) {
        // Turns continue from one showing to the next. With 3 roles and, say, 20 species, showing
        // 1 starts at turn 3 and casts 21 % 20 + 1 = 2, then 9, then 16. The + 1 is there because
        // species count from 1.
        const int species = turn++ * kCastingStep % kSpeciesCount + 1;
        role->at("fish").add(DragonBonesManager::getInstance().getActionNodeFromDragonBones(numbered("yu_", species)));
    }
}

void RewardClip::close(bool completed) {
    removeFromParent();
    onClose_(completed);
}

}  // namespace game
