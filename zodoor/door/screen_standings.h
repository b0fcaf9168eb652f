// The standings screens: name lists and the node list page by page, the leader panels of the
// statistics screens, and the two menus that show the game's standings pictures.
#pragma once

namespace standings {

// The planet names of BBSSCORE.TXT, 21 to a page; the caller clears the screen first.
void ListPlanetNames();
// The empire names of PLYSCORE.TXT, 21 to a page; the caller clears the screen first.
void ListEmpireNames();
// Node numbers and BBS names of ZONODES.DAT in two columns on rows 4 to 20 of the current
// screen, 34 at a time.
void ListNodes();

// The leader of each planet list on rows 14 to 19 of the planet statistics screen.
void ShowTopPlanets();
// The leader of each player list on rows 14 to 18 of the player statistics screen.
void ShowTopPlayers();

// The View menu's standings pictures of the game directory: planets (key B), players (key P).
// Each redraws the View menu box beside its own box and returns after one picture.
void PlanetTopListMenu();
void PlayerTopListMenu();

}  // namespace standings
