#pragma once

#include "support/drag_play.h"
#include "tank/decorations.h"
#include "tank/fish.h"

namespace game {

// What a player does in the tank's scenes, all by touches. Each waits until the scene is ready for it.

/// The fish of whichever tank scene is showing.
std::vector<Yu*> tankFish();
/// A world point on the body of a fish, or of a hazard, which is drawn facing the other way.
Vec2 bodyOf(const Yu& fish);

// The hub

/// Waits for whichever bar comes, and swaps it for the wanted one if need be.
void openAddFishPanel(PlayTest& play);
void openCareBar(PlayTest& play);
/// Goes from the hub to the catching, feeding, decorating or cleaning scene.
void chooseCare(PlayTest& play, CURRENTSCENE scene);
/// Turns to the species' card, drags it into the water and waits until the fish has arrived.
void addFishToTank(PlayTest& play, int species);
/// Taps a fish or a piece at the point, and then its delete button.
void deleteItem(PlayTest& play, const Node& item, Vec2 at);

// Feeding

void chooseFood(PlayTest& play, int food);
/// Waits until the fish is hungry, drops its food and waits until some fish has eaten that.
void feedFish(PlayTest& play, const Yu& fish);

// Decorating

/// Opens the kind's list unless it is open, and taps the item, scrolling to it if need be.
void pickDecoration(PlayTest& play, KELVOZHUANGSHI_LIST kind, int item);

// Cleaning

void netOneFish(PlayTest& play);
void drainTank(PlayTest& play);
/// Puts the finger down on a tool once it has come to rest.
void takeTool(PlayTest& play, const std::string& path);
/// Moves the finger so that the held tweezers close at the point, and answers where the finger is then.
Vec2 aimTweezers(PlayTest& play, Vec2 target);
/// The pieces that still lie in the tank, and the spots still to be wiped.
std::vector<Node*> debrisLeft();
std::vector<Node*> checkpointsLeft();
void pickOutDebris(PlayTest& play);
void wipeGlass(PlayTest& play);
void refillTank(PlayTest& play);
void collectCleaningReward(PlayTest& play);
/// Every step from the scene's start, with or without the net, until the reward has been paid.
void finishCleaning(PlayTest& play);

}  // namespace game
