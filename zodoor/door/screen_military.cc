// The military comparison screen: its header, the military calculator and the military report.
#include "zodoor/door/screen_military.h"

#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/military_calculator.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_view.h"
#include "zodoor/door/screen_frame.h"

namespace screens {

namespace {

// Width of rows 20 and 21 erased before the kill prompt.
constexpr int kKillWidth = 75;

}  // namespace

void MilitaryScreen() {
  for (;;) {
    military::Headings();
    military::MilitaryCalculator();
    for (bool again = false; !again;) {
      console::ClearField({.row = 21, .column = 3, .width = 75});
      std::string key = prompts::menuKey(
          "({C{)alculate again, ({V{)iew Report, ({K{)ill Report, E({x{)it ", 21, 3);
      if (key == "C") {
        console::ClearWorkArea();
        again = true;
      } else if (key == "V") {
        report::ViewReport(report::Kind::Military);
        screens::RepairFrame();
        military::Headings();
      } else if (key == "K") {
        if (report::KillReport(report::Kind::Military, kKillWidth)) military::Headings();
      } else if (key == "X") {
        console::ClearWorkArea();
        return;
      }
    }
  }
}

}  // namespace screens
