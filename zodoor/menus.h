// The door's main menu and its four drop-down menus, which hand the next choice to each other.
#pragma once

#include <string>

namespace menus {

// Draws the door screen frame: title bar, menu bar and frame lines.
void TitleBar();

// Each drop-down menu sets nextChoice to "A" when it starts; when the caller presses the key of
// another main-menu entry ("C", "R", "S" or "V") it clears its area, sets nextChoice to that
// letter and returns, and the main menu carries the key out at once.
void CalculationsMenu(std::string& nextChoice);
void ReportsMenu(std::string& nextChoice);
void ViewMenu(std::string& nextChoice);
void StatsMenu(std::string& nextChoice);

// The Calculations menu's box of three items, and its cyan bar "Calculations" on row 2.
void CalculationsMenuBox();
void CalculationsBar();
// The View menu's box of four items.
void ViewMenuBox();

}  // namespace menus
