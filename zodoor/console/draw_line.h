// Horizontal and vertical lines in single or double style, crossing the lines already drawn.
#pragma once

#include "zodoor/console/colour.h"

namespace console {

enum class Direction { Horizontal, Vertical };
enum class LineStyle : int { Single = 1, Double = 2 };
// Joints at both ends of a line, for the line across that it meets there.
enum class EndCaps : int { None = 0, MeetSingle = 1, MeetDouble = 2 };

// DrawLine: a line of length cells from row, column, kept on the screen.
struct Line {
  int row = 1;
  int column = 1;
  int length = 2;
  Direction direction;
  LineStyle style = LineStyle::Single;
  EndCaps endCaps = EndCaps::None;
  Colour foreground = Colour::White;
  Colour background = Colour::Black;
};
void DrawLine(const Line& line);

}  // namespace console
