// The Calculations drop-down menu: the spy comparison, the military and the pocket calculators.
#pragma once

#include <string>

namespace menus {

// Each drop-down menu sets nextChoice to "A" when it starts; when the caller presses the key of
// another main-menu entry ("C", "R", "S" or "V") it clears its area, sets nextChoice to that
// letter and returns, and the main menu carries the key out at once.
void CalculationsMenu(std::string& nextChoice);

// The Calculations menu's box of three items, and its cyan bar "Calculations" on row 2.
void CalculationsMenuBox();
void CalculationsBar();

}  // namespace menus
