// The Reports drop-down menu: the visit's three report files read back.
#include "zodoor/door/menu_reports.h"

#include <string_view>

#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/report_view.h"

namespace menus {

using console::Colour;

namespace {

// Shown on row 21 from column 3 when the visit has no report of the kind yet.
constexpr std::string_view missingMessage(report::Kind kind) {
  switch (kind) {
    case report::Kind::Military:
      return "      @No @}Military Report}@ to View.@       Use }Stats Menu} to Create Report.";
    case report::Kind::Player:
      return "      @No @}Player Report}@ to View.@       Use }Stats Menu} to Create Report.";
    case report::Kind::Planet:
      return "     @No @}Planet Report}@ to View.@       Use }Stats Menu} to Create Report.";
  }
  return "";
}

// The report file, or the message that there is none yet and the Enter pause.
template <report::Kind kind>
void showReport(Redraw) {
  if (report::ShowReport(kind)) return;
  console::ClearWorkArea();
  console::DisplayText({.text = missingMessage(kind),
                        .row = 21,
                        .column = 3,
                        .foreground = Colour::Yellow,
                        .markup = true});
  console::PressEnter();
}

constexpr Entry kEntries[] = {
    {.key = 'M',
     .box = {"", "ilitary Report"},
     .prompt = {"", "ilitary Reports"},
     .action = showReport<report::Kind::Military>},
    {.key = 'P',
     .box = {"", "layers Report"},
     .prompt = {"", "layer Reports"},
     .action = showReport<report::Kind::Player>},
    {.key = 'B',
     .box = {"Planets(", "BS) Report"},
     .prompt = {"Planet", "bs Reports"},
     .action = showReport<report::Kind::Planet>},
};

constexpr DropDown kMenu{.left = 22, .entries = kEntries};

}  // namespace

const DropDown& ReportsMenu() { return kMenu; }

}  // namespace menus
