// A minimal door visit on the door kit alone, for the kit's end-to-end tests and benchmark:
// the start question, the ANSI probe, what the kit read, and typed lines until "q".
#include <string>

#include "zodoor/base/door_identity.h"
#include "zodoor/base/fatal.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_kit.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"

namespace {

void visit(const std::string& tail) {
  door::State& s = door::state();
  s.ProgramTitle = identity::kTitle;
  s.ProgramVersion = " " + std::string(identity::kVersion);
  s.DoorName = "ZODOOR";
  s.IdleTimeout = 240;
  door::InitDoor(tail);
  door::ClearScreen(0);
  door::GetInput(1, 240, 15, 0, 1, "Run " + std::string(identity::kTitle) + "? (Y/n)", 7, 0, 0, 0, 0);
  if (s.LastInput == "n" || s.LastInput == "N") {
    door::ClearScreen(0);
    door::ExitDoor("Y");
  }
  door::DetectAnsi();
  door::ClearScreen(0);
  std::string facts = std::string("ANSI ") + (s.AnsiMode ? "yes" : "no") + ", colour " +
                      (s.ColorMode ? "yes" : "no") + ", UTF-8 " + (s.utf8 ? "yes" : "no");
  door::DisplayText(facts, 15, 0, 0, 0, 3, 3, 0, 0, 0, 0);
  door::DisplayText("Caller [" + s.callerName + "] node " + std::to_string(s.node) + " BBS [" +
                        s.bbsName + "] limit " + (s.timeLimitAtMs < 0 ? "none" : "set"),
                    15, 0, 0, 0, 4, 3, 0, 0, 0, 0);
  door::DisplayText("Box \xb0\xb1\xb2\xdb\xff end", 14, 0, 0, 0, 5, 3, 0, 0, 0, 0);
  for (int row = 7;; row = row < 20 ? row + 1 : 7) {
    door::ClearField(row, 3, 70, 0);
    door::GetInput(30, 240, 15, 0, 0, "Type: ", 10, 0, row, 3, 1);
    if (s.LastInput == "q") door::ExitDoor("Y");
    if (s.LastInput == "!") fatal::fail(fatal::kFileNotFound);
    door::DisplayText("You typed [" + s.LastInput + "]", 11, 0, 0, 0, 22, 3, 0, 0, 0, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) tail += (i > 1 ? " " : "") + std::string(argv[i]);
  try {
    visit(tail);
  } catch (const fatal::Error& e) {
    fatal::ReportError(e.code, e.line);
  }
  return 0;
}
