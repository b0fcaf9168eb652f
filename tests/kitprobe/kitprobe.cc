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

using door::Colour;

void visit(const std::string& tail) {
  door::State& s = door::state();
  s.IdleTimeout = 240;
  door::InitDoor(tail);
  door::ClearScreen();
  door::GetInput({.text = "Run " + std::string(identity::kTitle) + "? (Y/n)",
                  .foreground = Colour::LightGrey,
                  .maxLength = 1,
                  .timeoutSeconds = 240,
                  .hotKey = true});
  if (s.LastInput == "n" || s.LastInput == "N") {
    door::ClearScreen();
    door::ExitDoor();
  }
  door::DetectAnsi();
  door::ClearScreen();
  std::string facts = std::string("ANSI ") + (s.AnsiMode ? "yes" : "no") + ", colour " +
                      (s.ColorMode ? "yes" : "no") + ", UTF-8 " + (s.utf8 ? "yes" : "no");
  door::DisplayText({.text = facts, .row = 3, .column = 3, .foreground = Colour::White});
  door::DisplayText({.text = "Caller [" + s.callerName + "] node " + std::to_string(s.node) +
                             " BBS [" + s.bbsName + "] limit " +
                             (s.timeLimitAtMs < 0 ? "none" : "set"),
                     .row = 4,
                     .column = 3,
                     .foreground = Colour::White});
  door::DisplayText({.text = "Box \xb0\xb1\xb2\xdb\xff end",
                     .row = 5,
                     .column = 3,
                     .foreground = Colour::Yellow});
  for (int row = 7;; row = row < 20 ? row + 1 : 7) {
    door::ClearField({.row = row, .column = 3, .width = 70});
    door::GetInput({.text = "Type: ",
                    .row = row,
                    .column = 3,
                    .foreground = Colour::LightGreen,
                    .maxLength = 30,
                    .timeoutSeconds = 240,
                    .echo = true});
    if (s.LastInput == "q") door::ExitDoor();
    if (s.LastInput == "!") fatal::fail(fatal::kFileNotFound);
    door::DisplayText({.text = "You typed [" + s.LastInput + "]",
                       .row = 22,
                       .column = 3,
                       .foreground = Colour::LightCyan});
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
