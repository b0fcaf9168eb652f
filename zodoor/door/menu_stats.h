// The Stats drop-down menu: the military, player and planet comparison screens.
#pragma once

#include <string>

namespace menus {

// Each drop-down menu sets nextChoice to "A" when it starts; when the caller presses the key of
// another main-menu entry ("C", "R", "S" or "V") it clears its area, sets nextChoice to that
// letter and returns, and the main menu carries the key out at once.
void StatsMenu(std::string& nextChoice);

}  // namespace menus
