// The Stats drop-down menu: the military, player and planet comparison screens.
#include "zodoor/door/menu_stats.h"

#include "zodoor/console/work_area.h"
#include "zodoor/door/screen_comparison.h"
#include "zodoor/door/screen_military.h"

namespace menus {

namespace {

// Each screen runs in the cleared upper part of the screen and leaves it cleared.
template <void (*screen)()>
void inClearedArea(Redraw) {
  console::ClearUpperArea();
  screen();
  console::ClearUpperArea();
}

constexpr Entry kEntries[] = {
    {.key = 'M',
     .box = {"", "ilitary"},
     .prompt = {"", "ilitary"},
     .action = inClearedArea<screens::MilitaryScreen>},
    {.key = 'P',
     .box = {"", "layers"},
     .prompt = {"", "layer"},
     .action = inClearedArea<screens::PlayerScreen>},
    {.key = 'B',
     .box = {"Planets(", "BS)"},
     .prompt = {"Planet", "bs"},
     .action = inClearedArea<screens::PlanetScreen>},
};

constexpr DropDown kMenu{.left = 13, .entries = kEntries};

}  // namespace

const DropDown& StatsMenu() { return kMenu; }

}  // namespace menus
