// What an 80-column ANSI terminal shows of a CP437 file: every cell the file's bytes leave on a
// screen tall enough that nothing scrolls away, for the web pages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace web {

// One character cell as a terminal shows it, its colours already swapped by reverse video.
struct GridCell {
  unsigned char ch = ' ';  // code page 437
  uint8_t fg = 7;          // 0..15, bright when bold
  uint8_t bg = 0;          // 0..7 (8..15 only through reverse video of a bright foreground)
  bool blink = false;
  bool operator==(const GridCell&) const = default;
};

inline constexpr int kGridColumns = 80;
// The tallest page; a file that goes lower scrolls its top rows away, as a terminal would.
inline constexpr int kGridMaxRows = 100000;

using GridRow = std::array<GridCell, kGridColumns>;

// The rows from the top of the screen down to the last that holds anything but plain blanks
// (a blank on black).
std::vector<GridRow> renderAnsi(std::string_view bytes);

// Whether a cell shows only its background: a blank, whatever its foreground.
inline bool showsOnlyBackground(const GridCell& c) { return c.ch == ' ' || c.ch == 0xFF; }

}  // namespace web
