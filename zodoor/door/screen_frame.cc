// The door screen frame: title bar, menu bar, frame lines, drop-down boxes and the help screen.
#include "zodoor/door/screen_frame.h"

#include "zodoor/base/door_identity.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/draw_line.h"
#include "zodoor/console/show_file.h"


namespace frame {

namespace {

// A one-row bar of blanks in white on the background, from column left to 80.
void Bar(int row, int left, int background) {
  door::DrawBox(row, left, row, 80, 0, 15, background, 15, background, ' ', -1, "", 15,
                background);
}
}  // namespace

void ScreenTitle() { door::DisplayText(identity::kTitleAndVersion, 15, 1, 0, 0, 1, 0, 0, 1, 0, 0); }

void TitleRow() { Bar(1, 1, 1); }

void SectionRow() { Bar(2, 1, 3); }

void SectionBar(std::string_view title) {
  SectionRow();
  door::DisplayText(title, 15, 3, 0, 0, 2, 0, 0, 1, 0, 0);
}

void FrameLines() {
  door::DrawLine(3, 1, 21, "V", 0, 1, 0, 0, 0, 7);
  door::DrawLine(22, 2, 79, "H", 0, 1, 0, 0, 0, 7);
  door::DrawLine(3, 80, 21, "V", 0, 1, 0, 0, 0, 7);
}

void DropDownBox(int top, int left, int bottom, int right,
                 std::initializer_list<std::string_view> items, int column) {
  door::DrawBox(top, left, bottom, right, 1, 0, 3, 3, 3, ' ', 7, "", 3, 3);
  int row = top + 1;
  for (std::string_view item : items) door::DisplayText(item, 0, 3, 0, 0, row++, column, 0, 0, 0, 1);
}

void ShowHelp() {
  door::ShowFile("HELP.ANS", 1, 1);
  door::ClearScreen(0);
}

void RepairFrame() {
  TitleRow();
  FrameLines();
}

void TitleBar() {
  TitleRow();
  ScreenTitle();
  door::DrawBox(2, 2, 2, 80, 0, 15, 3, 15, 3, ' ', -1, "", 15, 3);
  door::DisplayText("     }V}iew    }S}tats    }R}eports    }C}alculations   }H}elp", 0, 3, 0, 0, 2,
                    1, 0, 0, 0, 1);
  FrameLines();
}

}  // namespace frame
