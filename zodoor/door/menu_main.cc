// The main menu: its prompt, the four drop-down menus with the next-choice hand-over, help and exit.
#include "zodoor/door/menu_main.h"

#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/door_kit.h"
#include "zodoor/door/menu_calculations.h"
#include "zodoor/door/menu_reports.h"
#include "zodoor/door/menu_stats.h"
#include "zodoor/door/menu_view.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_files.h"
#include "zodoor/door/screen_frame.h"

namespace menus {

namespace {

constexpr std::string_view kPrompt =
    "({V{)iew, ({S{)tats, ({R{)eports, ({C{)alculations, ({H{)elp, E({x{)it ";

struct DropDown {
  std::string_view key;
  void (*run)(std::string& nextChoice);
};

constexpr DropDown kDropDowns[] = {
    {"C", CalculationsMenu},
    {"R", ReportsMenu},
    {"V", ViewMenu},
    {"S", StatsMenu},
};

const DropDown* dropDownFor(std::string_view key) {
  for (const DropDown& menu : kDropDowns) {
    if (menu.key == key) return &menu;
  }
  return nullptr;
}

[[noreturn]] void Leave() {
  door::ClearScreen();
  report::deleteVisitReports();
  door::ExitDoor();
}

}  // namespace

void MainMenu() {
  door::ClearScreen();
  frame::TitleBar();
  std::string nextChoice = "A";
  for (;;) {
    std::string key;
    if (nextChoice == "A") {
      door::ClearField({.row = 21, .column = 3, .width = 75});
      key = prompts::menuKey(kPrompt, 21, 3);
    } else {
      // The key pressed inside a drop-down menu, carried out here at once.
      key = nextChoice;
      nextChoice = "A";
    }
    if (const DropDown* menu = dropDownFor(key)) {
      menu->run(nextChoice);
    } else if (key == "X") {
      Leave();
    } else if (key == "H") {
      frame::ShowHelp();
    } else {
      continue;  // no meaning here: ask again without redrawing
    }
    frame::TitleBar();
  }
}

}  // namespace menus
