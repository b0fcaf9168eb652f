// The military comparison screen: its header, the military calculator and the military report.
#include "zodoor/door/screen_military.h"

#include <span>
#include <string>

#include "zodoor/console/display.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/menu_keys.h"
#include "zodoor/door/military_calculator.h"
#include "zodoor/door/report_view.h"
#include "zodoor/door/screen_frame.h"

namespace screens {

namespace {

using menus::Next;
using menus::ScreenKey;

struct Military {
  report::ReportKeys report;
};

// Columns of rows 20 and 21 erased before the kill prompt; the headings are drawn again only
// after a kill.
constexpr Military kMilitary{
    .report = {.kind = report::Kind::Military, .killWidth = 75, .redrawWhenKept = false}};

// The headings and the calculator's questions.
Next calculate(const Military&) {
  military::Headings();
  military::MilitaryCalculator();
  return Next::AskAgain;
}

constexpr ScreenKey<Military> kKeys[] = {
    {.key = 'C',
     .prompt = {"", "alculate again"},
     .action =
         [](const Military& screen) {
           console::ClearWorkArea();
           return calculate(screen);
         }},
};

}  // namespace

void MilitaryScreen() {
  const std::span<const ScreenKey<Military>> reportKeys = report::kReportKeys<Military>;
  const std::string prompt = menus::screenPrompt<Military>({kKeys, reportKeys});
  calculate(kMilitary);
  for (;;) {
    // What a drawn-over screen needs again is its headings; the calculator's figures stay.
    switch (menus::AskScreenKey<Military>(kMilitary, {.row21 = prompt}, {kKeys, reportKeys})) {
      case Next::AskAgain:
        break;
      case Next::Redraw:
        military::Headings();
        break;
      case Next::Leave:
        return;
    }
  }
}

}  // namespace screens
