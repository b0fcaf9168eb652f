// The door screen frame: title bar, menu bar, frame lines, drop-down boxes and the help screen.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace screens {

// "Zor Stats (The Door) v1.21" centred on row 1 in white on blue.
void ScreenTitle();
// Row 1 filled with white on blue.
void TitleRow();
// Row 2 filled with white on cyan.
void SectionRow();
// Row 2 from column 2 filled with white on cyan: the main menu's bar.
void MenuRow();
// Row 2 filled with white on cyan, then title centred on it.
void SectionBar(std::string_view title);
// The frame lines: column 1 and column 80 from row 3, row 22 from column 2 to 79.
void FrameLines();
struct Corners {
  int top, left, bottom, right;
};
// A drop-down menu box: single line in black on cyan, filled with cyan, grey shadow; its rows
// in black on cyan with markup, one a row from the row below the top, one column in.
void DropDownBox(const Corners& box, std::span<const std::string> rows);
// A screen file on a cleared screen with the Enter pause (or "File not found!"), then a black
// screen.
void ShowScreenFile(std::string_view name);
// HELP.ANS so shown.
void ShowHelp();
// After a file display or a full list: row 1 and the frame lines again.
void RepairFrame();

}  // namespace screens
