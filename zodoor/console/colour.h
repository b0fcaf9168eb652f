// The sixteen PC text colours, and their codes in plain and blinking forms.
#pragma once

#include <string>

namespace console {

// By their PC numbers 0..15; backgrounds take the first eight.
enum class Colour : int {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// The PC number of a colour.
constexpr int number(Colour c) { return static_cast<int>(c); }

// The 10-character code for foreground fg on background bg; white on black when colour is off.
std::string colourCode(int fg, int bg);
// The code followed by its blinking form: the attribute digit becomes 5 for a dark foreground;
// a bright one keeps bold and gets a second copy with blink.
std::string blinkingCode(int fg, int bg);
// colourCode or blinkingCode, as blink asks.
std::string colourCode(int fg, int bg, bool blink);

}  // namespace console
