// The View drop-down menu: the standings pictures and the league and spy bulletins.
#pragma once

#include <string>

namespace menus {

// Each drop-down menu sets nextChoice to "A" when it starts; when the caller presses the key of
// another main-menu entry ("C", "R", "S" or "V") it clears its area, sets nextChoice to that
// letter and returns, and the main menu carries the key out at once.
void ViewMenu(std::string& nextChoice);

// The View menu's box of four items.
void ViewMenuBox();

}  // namespace menus
