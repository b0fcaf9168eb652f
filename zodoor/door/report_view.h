// Reading back and deleting a report file of the visit from the screens and the Reports menu.
#pragma once

#include <string_view>

#include "zodoor/door/menu_keys.h"
#include "zodoor/door/report_files.h"

namespace report {

// Shows the file when it exists (cleared screen, pause at the end, then a black screen) and
// returns true; otherwise returns false and shows nothing.
bool ShowReport(Kind kind);
// A comparison screen's view: the report, or its missing-report message centred on row 21 and
// the Enter pause.
void ViewReport(Kind kind);
// Erases rows 20 and 21 (width columns from column 3) and asks "Kill Report? (Y/n)"; on Y or
// Enter alone deletes the file if it exists. True when the caller confirmed.
bool KillReport(Kind kind, int width);

// What the report keys of a screen act on.
struct ReportKeys {
  Kind kind;
  int killWidth;        // columns of rows 20 and 21 erased before the kill prompt
  bool redrawWhenKept;  // the screen draws itself again after the kill prompt, a kept report too
};

// The keys a statistics screen's prompt ends with, after its own: (V)iew Report, (K)ill Report,
// E(x)it. Screen keeps its ReportKeys as report; a shown report redraws the screen, and X
// leaves it with the work area cleared.
menus::Next viewReportKey(const ReportKeys& keys);
menus::Next killReportKey(const ReportKeys& keys);
menus::Next leaveKey();
template <typename Screen>
constexpr menus::ScreenKey<Screen> kReportKeys[] = {
    {.key = 'V',
     .prompt = {"", "iew Report"},
     .action = [](const Screen& screen) { return viewReportKey(screen.report); }},
    {.key = 'K',
     .prompt = {"", "ill Report"},
     .action = [](const Screen& screen) { return killReportKey(screen.report); }},
    {.key = 'x', .prompt = {"E", "it"}, .action = [](const Screen&) { return leaveKey(); }},
};

}  // namespace report
