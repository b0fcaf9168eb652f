// The Calculations drop-down menu: spy comparison, list of players and pocket calculator.
#include "zodoor/door/menu_calculations.h"

#include <string>

#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/calculator.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"
#include "zodoor/door/screen_spy.h"
#include "zodoor/door/screen_standings.h"

namespace menus {

using console::Colour;

namespace {

void CalculationsMenuBox();

// The Calculations menu's cyan bar "Calculations" on row 2.
void CalculationsBar() {
  screens::SectionRow();
  const std::string blanks(34, ' ');
  console::DisplayText({.text = blanks + "Calculations" + blanks,
                        .row = 2,
                        .column = 1,
                        .foreground = Colour::Black,
                        .background = Colour::Cyan,
                        .markup = true});
}

// L: the empire name list on a cleared screen, then the frame and the menu box again.
void listPlayers(Redraw frame) {
  console::ClearScreen();
  screens::ListEmpireNames();
  console::ClearScreen();
  frame();
  CalculationsMenuBox();
}

// E: the spy comparison under the Calculations bar, which it draws again with the frame.
void compareEmpire(Redraw frame) {
  console::ClearUpperArea();
  CalculationsBar();
  screens::SpyCalculation([frame] {
    frame();
    CalculationsBar();
  });
}

// C: the pocket calculator, whose last answer is then taken as a key of this menu.
std::string calculator() {
  console::ClearUpperArea();
  console::ClearField({.row = 21, .column = 2, .width = 70});
  return calc::Calculator();
}

constexpr Entry kEntries[] = {
    {.key = 'E',
     .box = {"", "nter Opponent Name"},
     .prompt = {"", "nter Opponents Name"},
     .action = compareEmpire},
    {.key = 'L',
     .box = {"", "ist Players"},
     .prompt = {"", "ist Players"},
     .action = listPlayers,
     .then = Then::AskAgain},
    {.key = 'C', .box = {"", "alculator"}, .prompt = {"", "alculator"}, .answering = calculator},
};

constexpr DropDown kMenu{.left = 33, .entries = kEntries};

void CalculationsMenuBox() { DropDownBox(kMenu); }

}  // namespace

const DropDown& CalculationsMenu() { return kMenu; }

}  // namespace menus
