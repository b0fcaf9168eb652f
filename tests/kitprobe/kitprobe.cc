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

using console::Colour;

void visit(const std::string& tail) {
  console::State& s = console::state();
  s.IdleTimeout = 240;
  console::InitDoor(tail);
  console::ClearScreen();
  const console::Answer start =
      console::GetInput({.text = "Run " + std::string(identity::kTitle) + "? (Y/n)",
                         .foreground = Colour::LightGrey,
                         .maxLength = 1,
                         .timeoutSeconds = 240,
                         .hotKey = true});
  if (start.text == "n" || start.text == "N") {
    console::ClearScreen();
    console::ExitDoor();
  }
  console::DetectAnsi();
  console::ClearScreen();
  std::string facts = std::string("ANSI ") + (s.AnsiMode ? "yes" : "no") + ", colour " +
                      (s.ColorMode ? "yes" : "no") + ", UTF-8 " + (s.utf8 ? "yes" : "no");
  console::DisplayText({.text = facts, .row = 3, .column = 3, .foreground = Colour::White});
  console::DisplayText({.text = "Caller [" + s.callerName + "] node " + std::to_string(s.node) +
                                " BBS [" + s.bbsName + "] limit " +
                                (s.timeLimitAtMs < 0 ? "none" : "set"),
                        .row = 4,
                        .column = 3,
                        .foreground = Colour::White});
  console::DisplayText({.text = "Box \xb0\xb1\xb2\xdb\xff end",
                        .row = 5,
                        .column = 3,
                        .foreground = Colour::Yellow});
  for (int row = 7;; row = row < 20 ? row + 1 : 7) {
    console::ClearField({.row = row, .column = 3, .width = 70});
    const console::Answer line = console::GetInput({.text = "Type: ",
                                                    .row = row,
                                                    .column = 3,
                                                    .foreground = Colour::LightGreen,
                                                    .maxLength = 30,
                                                    .timeoutSeconds = 240,
                                                    .echo = true});
    // A time-out reads as "-1", as the door's prompts read it.
    const std::string typed = line.timedOut ? "-1" : line.text;
    if (typed == "q") console::ExitDoor();
    if (typed == "!") fatal::fail(fatal::kFileNotFound);
    console::DisplayText({.text = "You typed [" + typed + "]",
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
    fatal::ReportError(e.code, e.line, e.note);
  }
  return 0;
}
