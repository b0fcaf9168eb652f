// Framed boxes in five border styles, with a centred title, a fill and a drop shadow.
#pragma once

#include <string_view>

namespace door {

void DrawBox(int top, int left, int bottom, int right, int style, int foreground, int background,
             int fillForeground, int fillBackground, char fillChar, int shadow,
             std::string_view title, int titleForeground, int titleBackground);

}  // namespace door
