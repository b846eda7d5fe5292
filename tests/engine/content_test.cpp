/*
 * Tests what the engine makes of its asset files: layouts and timelines, skeletons, label fonts,
 * particles, pictures and sounds. The tests write small assets with known numbers, or borrow real
 * ones, then check the nodes, the drawn pixels, the sounds playing or the errors reported. Time is
 * stepped in frames, and the timelines count in frames too, so the expected values can be worked
 * out from the numbers in the assets.
 */
#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layout.h"
#include "engine/skeleton/armature.h"
#include "engine/storage/files.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Content = EngineTest;

// `a` stands at 10 and its track adds 120 over 60 frames, 2 a frame. `b` turns in a loop of its
// own, 20 frames long, by 5 degrees a frame.
constexpr const char* kLayout = R"({"frames": 60, "clips": {"second": [30, 60]}, "children": [
    {"name": "a", "at": [10, 0], "tracks": {"x": [[0, 0, "linear"], [60, 120]]}, "children": [
        {"name": "b", "loop": {"frames": 20, "rotation": [[0, 0, "linear"], [20, 100]]}}]}]})";

TEST_F(Content, TimelinesPlayWholeOrByClipAtAnySpeed) {
    writeAsset("piece.csb", kLayout);
    Node& root = scene().add(loadLayout("piece.csb"));
    root.run(timeline("piece.csb", {.loop = true}));
    step(75);
    // Frame 75 of a looping 60 is frame 15: 10 + 2 * 15 = 40, and `b` is at 5 * 15 = 75.
    EXPECT_NEAR(root.at("a").x(), 40, 0.01);
    EXPECT_NEAR(root.at("a/b").rotation(), 75, 0.01);

    root.stopActions();
    root.run(timeline("piece.csb", {.clip = "second", .speed = 0.5f}));
    // Set by `run` itself, before any step: the clip begins at frame 30, so x is 10 + 60 = 70. At
    // half speed 30 steps lead to frame 45 and x = 100, and the clip then rests at its end, frame
    // 60, with 130.
    EXPECT_NEAR(root.at("a").x(), 70, 0.01);
    step(30);
    EXPECT_NEAR(root.at("a").x(), 100, 0.01);
    step(100);
    EXPECT_NEAR(root.at("a").x(), 130, 0.01);
}

TEST_F(Content, OpacityAndColourReadBackExactlyWhateverSetThem) {
    writeAsset("tinted.csb", R"({"frames": 30, "children": [
        {"name": "still", "opacity": 254, "color": "#fe0102"},
        {"name": "fading", "tracks": {"opacity": [[0, 0, "linear"], [30, 254]]}}]})");
    Node& root = scene().add(loadLayout("tinted.csb"));
    root.run(timeline("tinted.csb", {}));
    Node& faded = scene().addNew<Node>();
    // After 17 of its 18 frames this fade is at about 254.06, which must still read as 255 and not
    // be rounded to the target.
    faded.run(fadeTo(0.3f, 254));
    step(17);
    EXPECT_EQ(faded.opacity(), 255) << "a fade reaches its target only when it ends";
    step(13);
    EXPECT_EQ(root.at("still").opacity(), 254);
    EXPECT_EQ(root.at("still").color(), (Color{254, 1, 2}));
    EXPECT_EQ(root.at("fading").opacity(), 254);
    EXPECT_EQ(faded.opacity(), 254);
}

TEST_F(Content, ALookupNamesTheLayoutAndThePath) {
    writeAsset("piece.csb", kLayout);
    const Ref<Node> root = loadLayout("piece.csb");
    EXPECT_EQ(root->find("a/c"), nullptr);
    // `a/b` exists but is no sprite, and `at` throws for that. The message has to name both layout
    // and path, or the fault could not be found from it.
    EXPECT_THAT([&] { root->at<Sprite>("a/b"); },
                testing::ThrowsMessage<LookupError>(testing::AllOf(HasSubstr("piece.csb"), HasSubstr("a/b"))));
}

TEST_F(Content, ArmaturePartsFollowTheirBonesWithTrueBoxes) {
    // A pair put off is not read until its armature is asked for: here its files do not exist yet. One expected to
    // hold another armature is not read at all.
    skeletons().loadLater("ske.json", "tex.json", "arm");
    skeletons().loadLater("other_ske.json", "other_tex.json", "other");
    plainPicture("parts.png", 40, kRed);
    writeAsset(
        "tex.json",
        R"({"name": "arm", "picture": "parts.png", "regions": {"upper": [0, 0, 40, 10], "lower": [0, 10, 20, 10]}})");
    writeAsset("ske.json", R"({"armature": "arm", "atlas": "arm", "parts": [
        {"name": "lower", "parent": "upper", "pivot": [40, 0], "anchor": [0, 0.5]},
        {"name": "upper", "pivot": [0, 0], "anchor": [0, 0.5]}],
        "animations": {"drop": {"frames": 10, "tracks": {"upper": {"rotation": [[0, 0, "linear"], [10, 90]]}}}}})");
    Armature& once = scene().add(skeletons().buildArmature("arm"));
    Armature& looping = scene().add(skeletons().buildArmature("arm"));
    once.play("drop", 1);
    looping.play("drop");
    step(25);
    // A quarter turn clockwise brings the joint from (40, 0) to (0, -40). The lower part, 20 long,
    // hangs down from there, so its middle is at -50 and its box is 20 high.
    EXPECT_THAT(once.at("lower").boundingBox().center(), IsNear({0, -50}));
    EXPECT_NEAR(once.at("lower").boundingBox().size().height, 20, 0.01);
    // 25 frames are two and a half rounds of 10, so this one is half-way through its turn.
    EXPECT_NEAR(looping.at("upper").rotation(), 45, 0.1);
    // The files of `other` are never written, so the lack of errors shows that nothing tried to
    // read them.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

TEST_F(Content, ALabelIsAsWideAsItsGlyphs) {
    plainPicture("glyphs.png", 40, kRed);
    writeAsset(
        "font.json",
        R"({"picture": "glyphs.png", "spacing": -2, "spaceWidth": 5, "regions": {"1": [0, 0, 10, 30], "2": [10, 0, 20, 30]}})");
    auto& label = scene().addNew<Label>("font.json", "12?1");
    label.setPosition({100, 100});
    // The glyphs take 10 + 20 + 10 and the two gaps -2 each, which makes 36. This font has no
    // question mark to show, so that character takes no room, not even a gap. Centred on 100, the
    // label ends at 118, between the two points looked at below.
    EXPECT_EQ(label.size(), (Size{36, 30}));
    EXPECT_EQ(drawnAt({116, 100}), kRed);
    EXPECT_EQ(drawnAt({120, 100}), kBlack);
}

TEST_F(Content, ALabelTakesTheLongestGlyphThatFitsAndShowsWhatItLacksAsAQuestionMark) {
    plainPicture("glyphs.png", 40, kRed);
    writeAsset("font.json", R"({"picture": "glyphs.png", "spacing": 0, "spaceWidth": 5, "regions": {
        "1": [0, 0, 10, 30], "?": [0, 0, 4, 30], "ไทย": [0, 0, 30, 30], "ไท": [0, 0, 20, 30]}})");
    // What the font lacks is shown 4 wide. The fourth case is 4 + 20 = 24; the fifth 4 + 5 + 4 =
    // 13, where the space is not counted as missing; the last 4 + 30 + 4 = 38.
    const struct {
        std::string text;
        float width;
        int missing;
    } cases[] = {{"ไทย", 30, 0}, {"ไท", 20, 0}, {"ไทย1", 40, 0}, {"ยไท", 24, 1}, {"ไ ท", 13, 2}, {"ทไทยไ", 38, 2}};
    for (const auto& [text, width, missing] : cases) {
        const Ref<Label> label = create<Label>("font.json", text);
        EXPECT_EQ(label->size().width, width) << text;
        EXPECT_EQ(label->missing(), missing) << text;
    }
}

// A system with one particle that lives for a second, 60 frames. `more` goes inside the emitter's
// dict, so it has to be whole pairs of key and value.
std::string oneDot(const std::string& more) {
    return "<plist><dict><key>duration</key><real>0.1</real><key>emitters</key><array><dict>"
           "<key>picture</key><string>dot.png</string><key>burst</key><integer>1</integer>"
           "<key>life</key><real>1</real><key>size</key><real>20</real>" +
           more + "</dict></array></dict></plist>";
}

TEST_F(Content, ParticlesStayOrRideAsTheirFileSaysAndAdditiveOnesAddLight) {
    plainPicture("dot.png", 4, {100, 0, 0, 255});
    writeAsset("stays.plist", oneDot(""));
    writeAsset("rides.plist", oneDot("<key>follows</key><true/><key>additive</key><true/>"));
    Node& carrier = scene().addNew<Node>();
    carrier.setPosition({50, 50});
    // Held weakly, so that the test does not keep alive a system that is to remove itself.
    const Weak<ParticleSystem> stays = carrier.addNew<ParticleSystem>("stays.plist");
    const Weak<ParticleSystem> rides = carrier.addNew<ParticleSystem>("rides.plist");
    rides->setRemovesItselfWhenFinished(true);
    step();
    // The additive dot adds its 100 to the other's 100. Once the carrier has moved, each is seen
    // alone: one left behind at 50, the other carried along to 200.
    EXPECT_THAT(drawnAt({50, 50}), IsColor(200, 0, 0, 255));
    carrier.setX(200);
    EXPECT_THAT(drawnAt({50, 50}), IsColor(100, 0, 0, 255));
    EXPECT_THAT(drawnAt({200, 50}), IsColor(100, 0, 0, 255));

    // Runs past the life of both dots. The first system is empty but still there; the second is
    // gone, as it alone was told to remove itself.
    step(70);
    EXPECT_EQ(stays->particleCount(), 0u);
    EXPECT_FALSE(rides);
}

TEST_F(Content, EveryDamagedOrMissingAssetIsReportedOnceByName) {
    const auto firstHalf = [](const std::filesystem::path& file) {
        const std::string whole = readFile(file).value();
        return whole.substr(0, whole.size() / 2);
    };
    const std::string halfPicture = firstHalf(folder.path() / plainPicture("whole.png", 300, kRed));
    std::string scratchedPicture = readFile(assetFolderOf("velmoranth") / "loader/logo.png").value();
    // Overwrites 20 bytes and keeps the length and the start of the file, so the damage lies
    // within the picture. The file has to be longer than 5000 bytes, or `replace` throws.
    scratchedPicture.replace(5000, 20, 20, 'x');
    const std::string halfSound = firstHalf(assetFolderOf("velmoranth") / "sound/hecai.mp3");
    const auto picture = [](const std::string& path) { create<Sprite>(path); };
    const auto layout = [](const std::string& path) { loadLayout(path); };
    const auto particles = [](const std::string& path) { create<ParticleSystem>(path); };
    const auto skeleton = [](const std::string& path) { skeletons().loadSkeleton(path); };
    const auto effect = [](const std::string& path) { audio().playEffect(path); };
    const auto music = [](const std::string& path) { audio().playMusic(path); };
    const struct {
        std::string name, bytes;
        std::function<void(const std::string&)> load;
    } cases[] = {
        {"cut.png", halfPicture, picture},
        {"scratched.png", scratchedPicture, picture},
        {"empty.png", "", picture},
        {"cut.csb", std::string(kLayout, 50), layout},
        {"typo.csb", R"({"children": [{"nmae": "a"}]})", layout},
        {"type.csb", R"({"at": "left"})", layout},
        {"cut.plist", oneDot("").substr(0, 90), particles},
        {"bare.plist", "<plist><dict/></plist>", particles},
        {"cycle.json",
         R"({"armature": "a", "atlas": "a", "animations": {}, "parts": [{"name": "p", "parent": "p", "pivot": 0, "anchor": 0}]})",
         skeleton},
        {"noise.mp3", "not a sound at all", effect},
        {"cut.mp3", halfSound, effect},
        {"cut-music.mp3", halfSound, music},
    };
    for (const auto& [name, bytes, load] : cases) {
        writeAsset(name, bytes);
        // The damaged file is asked for twice, and the second time must not add a report.
        for (const std::string& path : {name, name, "missing-" + name}) load(path);
        // A picture that is damaged within is found as it is made ready, which the next frame waits for.
        textures().finishAll();
        // The list must hold these two reports and no more, so taking the errors has to empty it
        // for the next case.
        EXPECT_THAT(takeErrors(),
                    testing::UnorderedElementsAre(testing::StartsWith(name), testing::StartsWith("missing-" + name)));
    }
}

TEST_F(Content, ALoopIsHeardWhenEveryChannelIsBusyAndTakesTheOldestShortEffectsPlace) {
    // Lets sounds play without a sound device, so it is set before the test first uses `audio()`.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    writeAsset("long.mp3", readFile(assetFolderOf("velmoranth") / "sound/guankajieshu.mp3").value());
    std::vector<Audio::EffectId> shortOnes;
    for (int i = 0; i < 40; ++i) shortOnes.push_back(audio().playEffect("long.mp3"));
    ASSERT_TRUE(audio().isPlaying(shortOnes.front()));
    // 40 effects are more than there are channels. A short one that finds none free is not played,
    // and pushes nothing out.
    EXPECT_FALSE(audio().isPlaying(shortOnes.back()));

    const Audio::EffectId loop = audio().playEffect("long.mp3", true);
    EXPECT_TRUE(audio().isPlaying(loop));
    EXPECT_FALSE(audio().isPlaying(shortOnes[0]));
    EXPECT_TRUE(audio().isPlaying(shortOnes[1]));

    // Loops never push one another out.
    std::vector<Audio::EffectId> loops = {loop};
    for (int i = 0; i < 32; ++i) loops.push_back(audio().playEffect("long.mp3", true));
    // With the first loop there are 33 for 32 channels. They take the places of the short effects
    // until none is left, and the last loop goes unheard.
    EXPECT_TRUE(std::ranges::all_of(loops | std::views::take(32), [](auto id) { return audio().isPlaying(id); }));
    EXPECT_FALSE(audio().isPlaying(loops.back()));
    audio().stopEffect(loop);
    EXPECT_FALSE(audio().isPlaying(loop));
}

}  // namespace
}  // namespace game
