// Report files shown with the door console and deleted on the caller's word.
#include "zodoor/door/report_view.h"

#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/console/work_area.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/screen_frame.h"

namespace report {

using console::Colour;
using menus::Next;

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
  screens::ShowScreenFile(file);
  return true;
}

void ViewReport(Kind kind) {
  if (ShowReport(kind)) return;
  console::ClearWorkArea();
  console::DisplayText({.text = missingMessage(kind),
                        .row = 21,
                        .foreground = Colour::Yellow,
                        .centre = true,
                        .markup = true});
  console::PressEnter();
}

bool KillReport(Kind kind, int width) {
  console::ClearField({.row = 20, .column = 3, .width = width});
  console::ClearField({.row = 21, .column = 3, .width = width});
  std::string answer = prompts::menuKey("%{Kill Report?{ (Y/n) ", 21, 30);
  if (answer != "Y" && !answer.empty()) return false;
  dos::removeIfExists(fileName(kind));
  return true;
}

Next viewReportKey(const ReportKeys& keys) {
  ViewReport(keys.kind);
  screens::RepairFrame();
  return Next::Redraw;
}

Next killReportKey(const ReportKeys& keys) {
  const bool killed = KillReport(keys.kind, keys.killWidth);
  return killed || keys.redrawWhenKept ? Next::Redraw : Next::AskAgain;
}

Next leaveKey() {
  console::ClearWorkArea();
  return Next::Leave;
}

}  // namespace report
