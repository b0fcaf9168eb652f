// The Reports drop-down menu: the visit's three report files.
#pragma once

#include "zodoor/door/menu_drop_down.h"

namespace menus {

const DropDown& ReportsMenu();

}  // namespace menus
