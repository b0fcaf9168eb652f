// Pictures drawn on the local screen through a small ANSI interpreter.
#pragma once
#include <span>
#include <string>
#include <string_view>

namespace hx {

// What the interpreter remembers between characters: colours, the saved cursor, a sequence begun.
struct AnsiInterpreter {
  int foreground = 7;  // 0-7, before bright and reverse
  int background = 0;
  bool bright = false;
  bool blink = false;
  bool reverse = false;
  bool hasSaved = false;
  int savedRow = 1;
  int savedColumn = 1;
  bool inEscape = false;  // ESC seen, '[' not yet
  std::string sequence;   // ESC '[' and what followed, while a sequence is open
};

// Draws one character of a picture, carrying on a sequence begun before.
void feedAnsi(AnsiInterpreter& interpreter, unsigned char c);

// Draws a picture given as lines of 80 characters, fed one after the other.
void renderAnsiPicture(std::span<const std::string_view> lines);

}  // namespace hx
