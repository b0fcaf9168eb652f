// Reading back and deleting a report file of the visit from the screens and the Reports menu.
#pragma once

#include <string_view>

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

}  // namespace report
