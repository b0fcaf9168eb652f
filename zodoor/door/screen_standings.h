// The standings screens: name lists and the node list page by page, the leader panels of the
// statistics screens, and the two menus that show the game's standings pictures.
#pragma once

#include "zodoor/door/screen_comparison_layout.h"

namespace screens {

// The planet names of BBSSCORE.TXT, 21 to a page; the caller clears the screen first.
void ListPlanetNames();
// The empire names of PLYSCORE.TXT, 21 to a page; the caller clears the screen first.
void ListEmpireNames();
// Node numbers and BBS names of ZONODES.DAT in two columns on rows 4 to 20 of the current
// screen, 34 at a time.
void ListNodes();

// The leader of each list of a comparison screen on its row of the leader panel.
void ShowLeaders(const screens::Layout& screen);

// The View menu's standings pictures of the game directory: planets (key B), players (key P).
// Each draws the menu's box again through menuBox, its own box beside it, and returns after one
// picture.
void PlanetTopListMenu(void (*menuBox)());
void PlayerTopListMenu(void (*menuBox)());

}  // namespace screens
