// The door screen frame: title bar, menu bar, frame lines, drop-down boxes and the help screen.
#include "zodoor/door/screen_frame.h"

#include "zodoor/base/door_identity.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/draw_line.h"
#include "zodoor/console/show_file.h"

namespace screens {

using console::Border;
using console::Colour;

namespace {

// A one-row bar of blanks in white on the background, from column left to 80.
void Bar(int row, int left, Colour background) {
  console::DrawBox({.top = row,
                    .left = left,
                    .bottom = row,
                    .right = 80,
                    .border = Border::None,
                    .foreground = Colour::White,
                    .background = background,
                    .fillForeground = Colour::White,
                    .fillBackground = background});
}
}  // namespace

void ScreenTitle() {
  console::DisplayText({.text = identity::kTitleAndVersion,
                        .row = 1,
                        .foreground = Colour::White,
                        .background = Colour::Blue,
                        .centre = true});
}

void TitleRow() { Bar(1, 1, Colour::Blue); }

void SectionRow() { Bar(2, 1, Colour::Cyan); }

void MenuRow() { Bar(2, 2, Colour::Cyan); }

void SectionBar(std::string_view title) {
  SectionRow();
  console::DisplayText({.text = title,
                        .row = 2,
                        .foreground = Colour::White,
                        .background = Colour::Cyan,
                        .centre = true});
}

void FrameLines() {
  console::DrawLine({.row = 3,
                     .column = 1,
                     .length = 21,
                     .direction = console::Direction::Vertical,
                     .foreground = Colour::Black,
                     .background = Colour::LightGrey});
  console::DrawLine({.row = 22,
                     .column = 2,
                     .length = 79,
                     .direction = console::Direction::Horizontal,
                     .foreground = Colour::Black,
                     .background = Colour::LightGrey});
  console::DrawLine({.row = 3,
                     .column = 80,
                     .length = 21,
                     .direction = console::Direction::Vertical,
                     .foreground = Colour::Black,
                     .background = Colour::LightGrey});
}

void DropDownBox(const Corners& box, std::span<const std::string> rows) {
  console::DrawBox({.top = box.top,
                    .left = box.left,
                    .bottom = box.bottom,
                    .right = box.right,
                    .border = Border::Single,
                    .foreground = Colour::Black,
                    .background = Colour::Cyan,
                    .fillForeground = Colour::Cyan,
                    .fillBackground = Colour::Cyan,
                    .shadow = Colour::LightGrey});
  int row = box.top + 1;
  for (const std::string& text : rows)
    console::DisplayText({.text = text,
                          .row = row++,
                          .column = box.left + 1,
                          .foreground = Colour::Black,
                          .background = Colour::Cyan,
                          .markup = true});
}

void ShowScreenFile(std::string_view name) {
  console::ShowFile(name);
  console::ClearScreen();
}

void ShowHelp() { ShowScreenFile("HELP.ANS"); }

void RepairFrame() {
  TitleRow();
  FrameLines();
}

}  // namespace screens
