// The Stats drop-down menu: the military, player and planet comparison screens.
#pragma once

#include "zodoor/door/menu_drop_down.h"

namespace menus {

const DropDown& StatsMenu();

}  // namespace menus
