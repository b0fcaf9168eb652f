// The Calculations drop-down menu: spy comparison, list of players and pocket calculator.
#include "zodoor/door/menu_calculations.h"

#include <string>

#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/calculator.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_spy.h"
#include "zodoor/door/screen_standings.h"

namespace menus {

using door::Colour;

namespace {

// Shows the help screen; the menu then closes.
bool showHelp(std::string&) {
  frame::ShowHelp();
  return true;
}

// Keys of the other main-menu entries close the menu and are carried out by the main menu.
bool handOver(std::string& nextChoice) {
  door::ClearUpperArea();
  nextChoice = text::upper(door::state().LastInput);
  return true;
}

// X: the menu closes and the main menu asks.
bool leave(std::string&) {
  door::ClearUpperArea();
  return true;
}

// The empire name list on a cleared screen, then the frame and the menu box again.
bool listPlayers(std::string&) {
  door::ClearScreen();
  standings::ListEmpireNames();
  door::ClearScreen();
  frame::TitleBar();
  CalculationsMenuBox();
  return false;
}

// E: the spy comparison under the Calculations bar; the menu closes after it.
bool compareEmpire(std::string&) {
  door::ClearUpperArea();
  CalculationsBar();
  SpyCalculation();
  return true;
}

struct MenuKey {
  const char* key;
  bool (*run)(std::string& nextChoice);  // true when the menu closes
};

// The menu's keys; the calculator (C) is handled by the loop, since its last answer is acted
// on as a key of this menu.
constexpr MenuKey kKeys[] = {
    {"H", showHelp}, {"V", handOver}, {"S", handOver},      {"R", handOver},
    {"X", leave},    {"L", listPlayers}, {"E", compareEmpire},
};

}  // namespace

void CalculationsMenuBox() {
  frame::DropDownBox(3, 33, 7, 55,
                     {" }E}nter Opponent Name ", " }L}ist Players        ",
                      " }C}alculator          "},
                     34);
}

void CalculationsBar() {
  frame::SectionRow();
  const std::string blanks(34, ' ');
  door::DisplayText({.text = blanks + "Calculations" + blanks,
                     .row = 2,
                     .column = 1,
                     .foreground = Colour::Black,
                     .background = Colour::Cyan,
                     .markup = true});
}

void CalculationsMenu(std::string& nextChoice) {
  nextChoice.assign(1, 'A');
  CalculationsMenuBox();
  bool ask = true;
  for (;;) {
    if (ask) {
      door::ClearField({.row = 21, .column = 2, .width = 70});
      prompts::menuKey("({E{)nter Opponents Name, ({L{)ist Players, ({C{)alculator, E({x{)it ",
                       21, 3);
    }
    ask = true;
    // Not trimmed: the calculator's last answer " x" matches no key.
    const std::string key = text::upper(door::state().LastInput);
    if (key == "C") {
      door::ClearUpperArea();
      door::ClearField({.row = 21, .column = 2, .width = 70});
      Calculator();
      ask = false;  // the calculator's last answer is taken as this menu's key
      continue;
    }
    for (const MenuKey& entry : kKeys) {
      if (key != entry.key) continue;
      if (entry.run(nextChoice)) return;
      break;
    }
  }
}

}  // namespace menus
