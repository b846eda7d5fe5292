#pragma once

#include "makeover/dress_up_items.h"
#include "makeover/make_up_items.h"
#include "support/drag_play.h"

namespace game {

// What a player does in the make-up and dress-up scenes, all by touches. Each waits until the scene is ready for it.
// Items with even numbers are locked at first.

/// The sprite of her close-up that shows the category.
Sprite& makeUpSprite(KELVOHUAZHUANG_LIST id);

/// Swipes the make-up bar until the tool is in view, and answers it.
Node& turnToTool(PlayTest& play, const std::string& tool);
/// Pulls the tool out of the bar and keeps hold of it.
void pullOutTool(PlayTest& play, const std::string& tool);
/// Moves the finger in one step so that the held brush's tip is at the point, and answers where the finger is then.
Vec2 aimBrush(PlayTest& play, Vec2 target);

/// Opens the category's list unless it is open, and taps the item; 0 is the clear icon.
void pickMakeUp(PlayTest& play, KELVOHUAZHUANG_LIST id, int item);
void pickOutfit(PlayTest& play, KELVOZHUANGBAN_LIST id, int item);
/// Picks the colour and brushes it over the whole layer.
void paintLayer(PlayTest& play, KELVOHUAZHUANG_LIST id, int color);

/// Every task of the scene, with that item of each list.
void finishMakeUp(PlayTest& play, int item = 3);
void finishDressUp(PlayTest& play, int item = 3);

}  // namespace game
