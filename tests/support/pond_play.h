#pragma once

#include "pond/patients.h"
#include "support/tank_play.h"

namespace game {

// What a player does at the ponds, with the net and in the clinic, all by touches and going by what is shown. Each
// waits until the scene is ready for it.

// The ponds

/// From the farm chooser into pond 1, 2 or 3.
void enterPond(PlayTest& play, int pond);
std::vector<Yu*> pondCreatures();
/// Waits until a creature with a tag from `least` to `most` is well in view, with no other in front of a tap on it.
Yu& awaitCreature(PlayTest& play, int least, int most);
/// Catches the next fish, waits until it is in the bucket and answers its species. Its pearls are then still flying.
int catchFish(PlayTest& play);
/// Waits until no pearl is flying, and taps away the level-up pop-ups that they bring.
void collectPearls(PlayTest& play);

// The catching scene

/// Nets them all, and goes on to the clinic by the button that comes then. There must be at least one.
void netAllSickFish(PlayTest& play);

// The clinic

/// Waits until a patient is on the couch and the tray is in.
void awaitPatient(PlayTest& play);
/// Whether the tray shows a tool that has not been used up.
bool isOffered(const std::string& tool);
/// Takes a tool and moves it onto its sign, and answers where the finger is. It is still down.
Vec2 moveToolToSign(PlayTest& play, const std::string& tool);
/// Takes a piece of the open pop-up and lets it go with its tip on the slot.
void dragPiece(PlayTest& play, const Node& piece, const Node& slot);
/// Fills every slot of the open pop-up and taps OK.
void solvePuzzle(PlayTest& play);
/// Every step for one sickness. Ends when the next tool can be picked, or the cured patient is about to leave.
void cureSickness(PlayTest& play, SicknessKind kind);
/// Waits for the next patient, cures whatever it has, and waits until it has paid and left.
void curePatient(PlayTest& play);

}  // namespace game
