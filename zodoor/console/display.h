// Positioned text with colour markup, new lines, and the clearing of the screen and of fields.
// Texts are code page 437 bytes. Rows 1..23 and columns 1..80 count from 1.
#pragma once

#include <string_view>

#include "zodoor/console/colour.h"

namespace console {

enum class LetterCase { AsTyped, Upper, Lower };

// DisplayText: a text at a position, in its colours, with the colour markup when asked.
struct Text {
  std::string_view text = {};
  // A text from outside the program (a drop file's BBS name) shown after text as it is: its
  // control bytes as "?" and its markup characters never taken as markup, even inside a pair of
  // text's. textAfter follows it, with markup as text has it.
  std::string_view literal = {};
  std::string_view textAfter = {};
  int row = 0;     // 0 keeps the tracked row
  int column = 0;  // 0 keeps the tracked column
  Colour foreground = Colour::White;
  Colour background = Colour::Black;
  bool centre = false;   // on the row, by the length the caller sees
  bool newLine = false;  // NewLines(1) after it
  bool markup = false;   // delimiter pairs colour parts of the text
  bool blink = false;
  bool beep = false;  // the bell after the text
  LetterCase letterCase = LetterCase::AsTyped;
};
void DisplayText(const Text& text);

// ClearScreen: the whole screen in the background, cursor home.
void ClearScreen(Colour background = Colour::Black);

// NewLines: count times CR LF.
void NewLines(int count);

// ClearField: width blanks from row, column in the background; the cursor stays at its start.
struct Field {
  int row = 0;
  int column = 0;
  int width = 0;
  Colour background = Colour::Black;
};
void ClearField(const Field& field);

}  // namespace console
