// The Calculations drop-down menu: the spy comparison, the list of players and the calculator.
#pragma once

#include "zodoor/door/menu_drop_down.h"

namespace menus {

const DropDown& CalculationsMenu();

// The Calculations menu's cyan bar "Calculations" on row 2.
void CalculationsBar();

}  // namespace menus
