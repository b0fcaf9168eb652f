// Report files shown with the door console and deleted on the caller's word.
#include "zodoor/door/report_view.h"

#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"
#include "zodoor/console/show_file.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/prompts.h"

namespace report {

namespace {

std::string_view missingMessage(Kind kind) {
  switch (kind) {
    case Kind::Military: return "No }Military Report} to View.";
    case Kind::Planet: return "No }Planet Report} to View.";
    case Kind::Player: return "No }Player Report} to View.";
  }
  return "";
}

}  // namespace

bool ShowReport(Kind kind) {
  std::string file = fileName(kind);
  if (!dos::exists(dos::resolve(file))) return false;
  door::ShowFile(dos::resolve(file), 1, 1);
  door::ClearScreen(0);
  return true;
}

void ViewReport(Kind kind) {
  if (ShowReport(kind)) return;
  door::ClearWorkArea();
  door::DisplayText(missingMessage(kind), 14, 0, 0, 0, 21, 0, 0, 1, 0, 1);
  door::PressEnter();
}

bool KillReport(Kind kind, int width) {
  door::ClearField(20, 3, width, 0);
  door::ClearField(21, 3, width, 0);
  door::GetInput(1, prompts::kTimeoutSeconds, 15, 0, 1, "%{Kill Report?{ (Y/n) ", 15, 0, 21, 30,
                 0);
  std::string answer = prompts::folded(door::state().LastInput);
  if (answer != "Y" && !answer.empty()) return false;
  dos::removeIfExists(dos::resolve(fileName(kind)));
  return true;
}

}  // namespace report
