#pragma once

#include "kit/list_icon_view.h"
#include "support/play_test.h"

namespace game {

// What a player does with the tool bars and icon lists of any scene, all by touches.

/// Whether the node is on a bar that has come to rest.
bool isReady(const std::string& path);

/// The icon in the list that is showing, whether or not it is scrolled into view; null if there is none.
ListIconView* shownIcon(int category, int item);
/// Where the list that holds the icon shows its icons; it cuts off whatever lies outside.
Rect listArea(const ListIconView& icon);
/// Taps the button, unless the category's list is showing already, and waits for the list.
void openList(PlayTest& play, const std::string& button, int category);
/// Scrolls the open list to the icon if need be, and taps it.
void tapIcon(PlayTest& play, int category, int item);

}  // namespace game
