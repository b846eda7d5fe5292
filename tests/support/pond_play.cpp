/*
 * Plays the ponds, the catching scene and the clinic by touch, taking its cues from the nodes that
 * are shown. In the clinic, the tray tells which sicknesses to treat, and for each of them a tool
 * is taken, moved onto its sign and let go, with a puzzle or a further tap where the sickness
 * needs one. Steps wait for a visible sign where there is one and for a fixed time elsewhere, so
 * changed animation times can break them.
 */
#include "support/pond_play.h"

#include "pond/creatures.h"
#include "pond/treatments.h"

namespace game {
namespace {

/// A frame or two after something is due.
constexpr double kMoment = 0.05;

Node& trayTool(const std::string& name) {
    return PlayTest::node("bg/" + name);
}

bool isTrayIn() {
    const Node& tray = *trayTool("X_guang").parent();
    // Being shown is not enough: the tray must also stand above y = 69.9.
    return tray.isShown() && tray.y() > 69.9f;
}

void tapWhereTheHandShows(PlayTest& play) {
    play.waitUntil([] { return PlayTest::isShown("click_head"); });
    play.tap(PlayTest::node("click_head").worldPosition());
}

void applyTool(PlayTest& play, const std::string& tool, SicknessKind kind) {
    // The sign is looked up before the tool is used and held weakly, because the treatment may end
    // with it faded out or destroyed. Either ends the wait below.
    const Weak<Node> sign = signOf(PlayTest::node("yu/bingyu"), kind);
    letGo(play, moveToolToSign(play, tool));
    play.waitUntil([&] { return !sign || sign->opacity() == 0; }, 4);
    play.wait(kMoment);
}

}  // namespace

void enterPond(PlayTest& play, int pond) {
    play.wait(1 + kMoment);
    play.tap(numbered("select_yuchang", pond));
    // Counts on the pond scenes having consecutive values: pond 1 gives SCENE_YUTANG_1 itself and
    // pond 3 the value two above it.
    play.waitForScene(static_cast<CURRENTSCENE>(SCENE_YUTANG_1 + pond - 1));
}

std::vector<Yu*> pondCreatures() {
    return fishIn(PlayTest::sceneLayout().at("yu"));
}

Yu& awaitCreature(PlayTest& play, int least, int most) {
    // Keeps to the middle of the window: at a width of 1000, x must lie between 200 and 800. The
    // hit test must also give this very creature, or the tap would go to another that overlaps it.
    const auto isEasy = [&](const Yu* creature) {
        const Vec2 middle = bodyOf(*creature);
        return creature->tag() >= least && creature->tag() <= most &&
               std::abs(middle.x / windowSize().width - 0.5f) < 0.3f &&
               firstFishHit(pondCreatures(), middle) == creature;
    };
    play.waitUntil([&] { return std::ranges::any_of(pondCreatures(), isEasy); }, 90);
    // No frame passes between the end of the wait and this second look, so the search finds a
    // creature again.
    const std::vector<Yu*> creatures = pondCreatures();
    return **std::ranges::find_if(creatures, isEasy);
}

int catchFish(PlayTest& play) {
    const Yu& fish = awaitCreature(play, 1, kPufferFish - 1);
    // Read before the tap, as the fish may not outlive its catch.
    const int species = fish.tag();
    play.tap(bodyOf(fish));
    // The catch must first be seen to appear; otherwise the next wait would be over at once,
    // before it had begun.
    play.waitUntil([] { return PlayTest::isShown("shanggou_yu"); }, 1);
    play.waitUntil([] { return !PlayTest::isShown("shanggou_yu"); }, 4);
    play.wait(kMoment);
    return species;
}

void collectPearls(PlayTest& play) {
    play.waitUntil([] { return PlayTest::pearlsFlying() == 0; });
    // Loops because the pearls may bring more than one pop-up.
    while (PlayTest::isShown("level_up")) {
        play.wait(1.5);
        play.tap(windowSize().center());
        play.wait(0.5 + kMoment);
    }
}

void netAllSickFish(PlayTest& play) {
    const auto sickFish = [] { return PlayTest::sceneLayout().at("gang/yu").childrenNamed(Yu::kSick); };
    play.wait(1.2 + kMoment);
    // The list is fetched afresh for every tap. With three sick fish, the count after each catch
    // must be 2, 1 and 0.
    for (size_t left = sickFish().size(); left > 0; --left) {
        play.tap(bodyOf(dynamic_cast<Yu&>(*sickFish().front())));
        play.wait(5.5 + kMoment);
        ASSERT_THAT(sickFish(), SizeIs(left - 1));
    }
    play.wait(0.75);
    play.tap("step/step");
    play.waitForScene(SCENE_ZHENSUO);
}

void awaitPatient(PlayTest& play) {
    play.waitUntil([] { return PlayTest::isShown("yu/bingyu"); });
    play.wait(1.5);
    collectPearls(play);
}

bool isOffered(const std::string& tool) {
    return trayTool(tool).isShown() && trayTool(tool).opacity() > 0;
}

Vec2 moveToolToSign(PlayTest& play, const std::string& name) {
    // The name must be one that clinicTools lists, since the search result is used as it is.
    const ClinicTool& tool = *std::ranges::find(clinicTools(), name, &ClinicTool::name);
    play.driver().down(PlayTest::centerOf(trayTool(name)));
    return aimTip(play, play.centerOf(*signOf(play.node("yu/bingyu"), tool.sickness)), tool.tip);
}

void dragPiece(PlayTest& play, const Node& piece, const Node& slot) {
    play.driver().down(PlayTest::centerOf(piece));
    letGo(play, aimTip(play, play.centerOf(slot)));
}

void solvePuzzle(PlayTest& play) {
    play.wait(0.5 + kMoment);
    const bool ice = PlayTest::isShown("bk");
    for (const Node* slot : PlayTest::node(ice ? "bk/bing_node" : "pin/h").children()) {
        // A piece belongs to the slot with the same tag. Pieces with an opacity of 0 are passed
        // over.
        const Node& piece = *PlayTest::node(ice ? "bk/wan" : "pin").childWithTag(slot->tag());
        if (piece.opacity() > 0) dragPiece(play, piece, *slot);
    }
    play.waitUntil([] { return PlayTest::isShown("btn_ok"); }, 2);
    play.tap("btn_ok");
}

void cureSickness(PlayTest& play, SicknessKind kind) {
    play.waitUntil(isTrayIn, 3);
    switch (kind) {
        case SICK_EYES:
            return applyTool(play, "yanyaoshui", kind);
        case SICK_SKIN:
            return applyTool(play, "yaogao", kind);
        case SICK_WOUND:
            applyTool(play, "chuangketie", kind);
            tapWhereTheHandShows(play);
            return play.wait(1.5 + kMoment);
        case SICK_SWELLING:
            // While the ice is on offer, its puzzle must be solved before the bag can be taken.
            // Otherwise the bag is used straight away.
            if (isOffered("bingkuai")) {
                play.tap(trayTool("bingkuai"));
                solvePuzzle(play);
                play.waitUntil([] { return isOffered("bingdai"); }, 1);
            }
            return applyTool(play, "bingdai", kind);
        case SICK_BONES:
            play.tap(trayTool("X_guang"));
            tapWhereTheHandShows(play);
            solvePuzzle(play);
            return play.waitUntil([] { return !PlayTest::isShown("ewq_sm"); }, 2);
    }
}

void curePatient(PlayTest& play) {
    awaitPatient(play);
    const Weak<Node> patient = PlayTest::node("yu/bingyu");
    // The tray is read in full before the first cure, because treating changes which tools are
    // offered.
    std::vector<SicknessKind> sicknesses;
    for (const ClinicTool& tool : clinicTools()) {
        if (isOffered(tool.name)) sicknesses.push_back(tool.sickness);
    }
    for (const SicknessKind kind : sicknesses) cureSickness(play, kind);
    play.waitUntil([&] { return !patient; }, 4);
}

}  // namespace game
