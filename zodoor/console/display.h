// Positioned text with colour markup, new lines, and the clearing of the screen and of fields.
// Texts are code page 437 bytes. Rows 1..23 and columns 1..80 count from 1.
#pragma once

#include <string_view>

namespace door {

void ClearScreen(int background);
void DisplayText(std::string_view text, int foreground, int background, int blink, int beep,
                 int row, int column, int newLine, int centre, int caseMode, int markup);
void NewLines(int count);
void ClearField(int row, int column, int width, int background);

}  // namespace door
