// Framed boxes in five border styles, with a centred title, a fill and a drop shadow.
#pragma once

#include <optional>
#include <string_view>

#include "zodoor/console/colour.h"

namespace console {

// The box's border by its style number; None draws the border as blanks (one-row bars).
enum class Border : int {
  None = 0,
  Single = 1,       // ┌┐└┘ │ ─
  Double = 2,       // ╔╗╚╝ ║ ═
  DoubleSides = 3,  // ╓╖╙╜ ║ ─
  DoubleEnds = 4,   // ╒╕╘╛ │ ═
};

// DrawBox: a framed box from top, left to bottom, right.
struct Box {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  Border border = Border::Single;
  Colour foreground = Colour::White;
  Colour background = Colour::Black;
  // The inside is filled only when one of the fill colours is not black.
  Colour fillForeground = Colour::Black;
  Colour fillBackground = Colour::Black;
  char fillChar = ' ';
  std::optional<Colour> shadow = std::nullopt;  // the shadow's background; none without
  std::string_view title = {};  // centred in the top row; dropped when it does not fit
  Colour titleForeground = Colour::White;
  Colour titleBackground = Colour::Black;
};
void DrawBox(const Box& box);

}  // namespace console
