#pragma once

#include "bench/measure.h"
#include "frame/scenes.h"

namespace game {

// Each of these needs a process of its own, and answers its figures in the order given.

/// Median frame in ms, and the peak memory in MiB of the window before it had content.
Figures bareLoop(Size window);
/// The bare loop's content as engine nodes, each sprite running an action: median frame in ms.
Figures nodeLoop(Size window);
/// A stroke sample of radius 75 over 200 pixels, with its texture update: median in ms.
Figures brushStroke();

/// A scene at its fullest, with its confetti and flying pearls. In ms: building it; updating and submitting a frame, as
/// the 99th percentile of the frames that do not wait for a save and as the longest of all; the median whole frame.
/// Then the peak memory in MiB.
Figures heaviestMoment(CURRENTSCENE scene, Size window);
/// The monkey's play: ms of the longest frame in play, of the longest that builds a scene, and peak memory in MiB.
Figures roughPlay(unsigned seed, double minutes);
/// The camera's photo of a full tank written to the phone's path, several times. In ms: the median and the longest
/// save\n/// at once; the longest after half a second of the preview, and the longest frame of that half second.
Figures photoSave();
/// MiB in use on the map after one round of all scenes, and after 200 more scene changes.
Figures memoryOverSceneChanges();

/// Opens the game in a real window, shows its first picture and says so on stdout.
void showFirstPicture();

}  // namespace game
