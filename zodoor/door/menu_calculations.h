// The Calculations drop-down menu: the spy comparison, the list of players and the calculator.
#pragma once

#include "zodoor/door/menu_drop_down.h"

namespace menus {

const DropDown& CalculationsMenu();

}  // namespace menus
