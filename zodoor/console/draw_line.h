// Horizontal and vertical lines in single or double style, crossing the lines already drawn.
#pragma once

#include <string_view>

namespace door {

void DrawLine(int row, int column, int length, std::string_view direction, int endCaps,
              int lineStyle, int unused1, int unused2, int foreground, int background);

}  // namespace door
