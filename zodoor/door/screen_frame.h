// The door screen frame: title bar, menu bar, frame lines, drop-down boxes and the help screen.
#pragma once

#include <initializer_list>
#include <string_view>

namespace frame {

// Draws the door screen frame: title bar, menu bar and frame lines.
void TitleBar();

// "Zor Stats (The Door) v1.21" centred on row 1 in white on blue.
void ScreenTitle();
// Row 1 filled with white on blue.
void TitleRow();
// Row 2 filled with white on cyan.
void SectionRow();
// Row 2 filled with white on cyan, then title centred on it.
void SectionBar(std::string_view title);
// The frame lines: column 1 and column 80 from row 3, row 22 from column 2 to 79.
void FrameLines();
// A drop-down menu box: single line in black on cyan, filled with cyan, grey shadow; its items
// in black on cyan with markup, one a row from row top + 1, at column.
void DropDownBox(int top, int left, int bottom, int right,
                 std::initializer_list<std::string_view> items, int column);
// HELP.ANS on a cleared screen with the Enter pause, then a black screen.
void ShowHelp();
// After a file display or a full list: row 1 and the frame lines again.
void RepairFrame();

}  // namespace frame
