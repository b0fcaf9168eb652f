// The Stats drop-down menu: the military, player and planet comparison screens.
#include "zodoor/door/menu_stats.h"

#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/menu_drop_down.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_comparison.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_military.h"

namespace menus {

namespace {

struct Screen {
  std::string_view key;
  void (*run)();
};

constexpr Screen kScreens[] = {
    {"M", screens::MilitaryScreen},
    {"P", screens::PlayerScreen},
    {"B", screens::PlanetScreen},
};

}  // namespace

void StatsMenu(std::string& nextChoice) {
  nextChoice = "A";
  frame::DropDownBox(3, 13, 7, 28, {" }M}ilitary     ", " }P}layers      ", " Planets(}B}BS) "},
                     14);
  for (;;) {
    door::ClearField({.row = 21, .column = 2, .width = 70});
    std::string key =
        prompts::menuKey("({M{)ilitary, ({P{)layer, Planet({B{)bs, E({x{)it ", 21, 3);
    for (const Screen& screen : kScreens) {
      if (key != screen.key) continue;
      door::ClearUpperArea();
      screen.run();
      door::ClearUpperArea();
      return;
    }
    if (SharedDropDownKey(key, "CRV", nextChoice)) return;
  }
}

}  // namespace menus
