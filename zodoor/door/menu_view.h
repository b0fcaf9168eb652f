// The View drop-down menu: the standings pictures and the league and spy bulletins.
#pragma once

#include "zodoor/door/menu_drop_down.h"

namespace menus {

const DropDown& ViewMenu();

}  // namespace menus
