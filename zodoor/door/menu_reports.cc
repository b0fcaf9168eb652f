// The Reports drop-down menu: the visit's three report files read back.
#include "zodoor/door/menu_reports.h"

#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/menu_drop_down.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_view.h"
#include "zodoor/door/screen_frame.h"

namespace menus {

using door::Colour;

namespace {

struct ReportKey {
  std::string_view key;
  report::Kind kind;
  std::string_view missing;  // shown on row 21 from column 3 when the file is missing
};

constexpr ReportKey kReports[] = {
    {"M", report::Kind::Military,
     "      @No @}Military Report}@ to View.@       Use }Stats Menu} to Create Report."},
    {"P", report::Kind::Player,
     "      @No @}Player Report}@ to View.@       Use }Stats Menu} to Create Report."},
    {"B", report::Kind::Planet,
     "     @No @}Planet Report}@ to View.@       Use }Stats Menu} to Create Report."},
};

}  // namespace

void ReportsMenu(std::string& nextChoice) {
  nextChoice = "A";
  frame::DropDownBox(
      3, 22, 7, 44,
      {" }M}ilitary Report     ", " }P}layers Report      ", " Planets(}B}BS) Report "}, 23);
  for (;;) {
    door::ClearField({.row = 21, .column = 2, .width = 70});
    std::string key = prompts::menuKey(
        "({M{)ilitary Reports, ({P{)layer Reports, Planet({B{)bs Reports, E({x{)it ", 21, 3);
    for (const ReportKey& report : kReports) {
      if (key != report.key) continue;
      if (!report::ShowReport(report.kind)) {
        door::ClearWorkArea();
        door::DisplayText({.text = report.missing,
                           .row = 21,
                           .column = 3,
                           .foreground = Colour::Yellow,
                           .markup = true});
        door::PressEnter();
      }
      return;
    }
    if (SharedDropDownKey(key, "SCV", nextChoice)) return;
  }
}

}  // namespace menus
