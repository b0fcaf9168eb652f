// Tests of the terminal walk behind the web pages: colours, glyphs, moves, erasures, wrapping.
#include "zodoor/web/ansi_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using web::GridCell;
using web::renderAnsi;

// SGR colour digit of each PC colour 0..7.
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Walks all 128 pairs of 16 foregrounds and 8 backgrounds. Foregrounds 8 to 15 are written as bold
// plus the colour of their low three bits: fg 12 with bg 1 gives ESC [0;1;31;44m, since 12 & 7 is
// 4, which is SGR digit 1.
TEST(AnsiGridTest, EveryColourPair) {
  for (int fg = 0; fg < 16; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      // The 0 must come first, as the codes act from left to right and a later reset would undo
      // the colours.
      const std::string code = "\x1b[0;" + std::string(fg >= 8 ? "1;" : "") + "3" +
                               std::to_string(kPcToAnsi[fg & 7]) + ";4" +
                               std::to_string(kPcToAnsi[bg]) + "mA";
      const auto rows = renderAnsi(code);
      ASSERT_EQ(rows.size(), 1u) << code;
      EXPECT_EQ(
          rows[0][0],
          (GridCell{.ch = 'A', .fg = static_cast<uint8_t>(fg), .bg = static_cast<uint8_t>(bg)}))
          << "fg " << fg << " bg " << bg;
    }
  }
}

// A cell to look up in the rendered rows; cells a case does not list go unchecked.
struct Expected {
  int row, column;  // 0-based
  GridCell cell;
};

struct Case {
  const char* name;
  std::string bytes;
  // Counted after the plain blank rows at the end are dropped, so it can be less than the rows the
  // cursor reached.
  size_t rows;
  std::vector<Expected> cells;
};

// The remaining fields keep their defaults, so plain(' ') also demands foreground 7 on black
// without blink.
GridCell plain(unsigned char ch) { return {.ch = ch}; }

TEST(AnsiGridTest, Table) {
  const std::string x80(80, 'x');
  // Some literals are split because a hex escape takes every hex digit after it: "\x1aB" would be
  // one escape. The string with a NUL passes its length, or it would end there. In "cursor moves",
  // Y leaves the cursor at column 6, the move by 3 puts Z in column 9, and one step back lets W
  // overwrite it.
  const Case cases[] = {
      {"bold before colour", "\x1b[1m\x1b[34mA", 1, {{0, 0, {.ch = 'A', .fg = 9}}}},
      {"bold after colour",
       "\x1b[34;1mA\x1b[22mB",
       1,
       {{0, 0, {.ch = 'A', .fg = 9}}, {0, 1, {.ch = 'B', .fg = 1}}}},
      {"reset, also by an empty SGR",
       "\x1b[1;33;44mA\x1b[0mB\x1b[1;31mC\x1b[mD",
       1,
       {{0, 0, {.ch = 'A', .fg = 14, .bg = 1}}, {0, 1, plain('B')}, {0, 3, plain('D')}}},
      {"default colours",
       "\x1b[32;41mA\x1b[39mB\x1b[49mC",
       1,
       {{0, 1, {.ch = 'B', .fg = 7, .bg = 4}}, {0, 2, plain('C')}}},
      {"blink on and off",
       "\x1b[5;31mA\x1b[25mB",
       1,
       {{0, 0, {.ch = 'A', .fg = 4, .blink = true}}, {0, 1, {.ch = 'B', .fg = 4}}}},
      {"bright and blinking",
       "\x1b[1;5;37;41mA",
       1,
       {{0, 0, {.ch = 'A', .fg = 15, .bg = 4, .blink = true}}}},
      {"reverse video",
       "\x1b[1;33;44;7mA\x1b[27mB",
       1,
       {{0, 0, {.ch = 'A', .fg = 1, .bg = 14}}, {0, 1, {.ch = 'B', .fg = 14, .bg = 1}}}},
      {"bright foreground codes", "\x1b[93mA", 1, {{0, 0, {.ch = 'A', .fg = 14}}}},
      {"colours beyond sixteen passed over",
       "\x1b[38;5;196;32mA\x1b[48;2;1;2;3;44mB",
       1,
       {{0, 0, {.ch = 'A', .fg = 2}}, {0, 1, {.ch = 'B', .fg = 2, .bg = 1}}}},
      {"bell and NUL show nothing",
       std::string("A\a\0B", 4),
       1,
       {{0, 0, plain('A')}, {0, 1, plain('B')}}},
      {"SUB ends the file",
       "A\x1a"
       "B",
       1,
       {{0, 0, plain('A')}, {0, 1, plain(' ')}}},
      {"cursor moves",
       "\x1b[3;5HX\x1b[2AY\x1b[3CZ\x1b[1DW\x1b[5;1f\x1b[BV",
       6,
       {{2, 4, plain('X')}, {0, 5, plain('Y')}, {0, 9, plain('W')}, {5, 0, plain('V')}}},
      {"moves stop at the screen's edges",
       "\x1b[A\x1b[200CR\x1b[200DL",
       1,
       {{0, 79, plain('R')}, {0, 0, plain('L')}}},
      {"clear screen keeps the cursor",
       "AAA\r\nBBB\x1b[2JC",
       2,
       {{0, 0, plain(' ')}, {1, 0, plain(' ')}, {1, 3, plain('C')}}},
      {"clear screen in a colour fills the rows below",
       "\x1b[44m\x1b[2J\x1b[HA\r\n\n",
       3,
       {{0, 0, {.ch = 'A', .bg = 1}}, {0, 79, {.ch = ' ', .bg = 1}}, {2, 0, {.ch = ' ', .bg = 1}}}},
      {"erase to the end of the screen",
       "AB\r\nCD\x1b[1;2H\x1b[J",
       1,
       {{0, 0, plain('A')}, {0, 1, plain(' ')}}},
      {"erase in line",
       "ABCDEF\x1b[3D\x1b[K\r\nGHIJ\x1b[2D\x1b[1K",
       2,
       {{0, 2, plain('C')}, {0, 3, plain(' ')}, {1, 2, plain(' ')}, {1, 3, plain('J')}}},
      {"a long line wraps at 80 columns",
       std::string(85, 'x'),
       2,
       {{0, 79, plain('x')}, {1, 4, plain('x')}, {1, 5, plain(' ')}}},
      {"80 columns then CR LF make one row", x80 + "\r\ny", 2, {{1, 0, plain('y')}}},
      {"80 columns then LF CR make one row", x80 + "\n\ry", 2, {{1, 0, plain('y')}}},
      {"no wrap when autowrap is off",
       "\x1b[?7l" + std::string(85, 'x') + "y",
       1,
       {{0, 79, plain('y')}}},
      {"tab and backspace", "A\tB\bC", 1, {{0, 8, plain('C')}}},
      {"backspace from the wrap position", x80 + "\bZ", 1, {{0, 78, plain('Z')}}},
      {"save and restore the cursor",
       "\x1b[sAB\x1b[uC\x1b"
       "7\x1b[31m\x1b[3;3H\x1b"
       "8D",
       1,
       {{0, 0, plain('C')}, {0, 1, plain('D')}}},
      {"plain blank rows at the end are left out", "A\r\n\r\n   \r\n", 1, {}},
      {"a coloured blank row at the end stays",
       "A\r\n\x1b[41m \x1b[0m\r\n",
       2,
       {{1, 0, {.ch = ' ', .bg = 4}}}},
  };
  for (const Case& c : cases) {
    const auto rows = renderAnsi(c.bytes);
    EXPECT_EQ(rows.size(), c.rows) << c.name;
    for (const Expected& e : c.cells) {
      // Stops the whole test before the lookup below could index past the rows; the column has no
      // such guard, so the table must keep it within 0..79.
      ASSERT_LT(static_cast<size_t>(e.row), rows.size()) << c.name;
      const GridCell got = rows[e.row][e.column];
      EXPECT_EQ(got.ch, e.cell.ch) << c.name << " at " << e.row << "," << e.column;
      // The unary plus widens the uint8_t to int, so a failure prints a number and not a
      // character.
      EXPECT_EQ(+got.fg, +e.cell.fg) << c.name << " at " << e.row << "," << e.column;
      EXPECT_EQ(+got.bg, +e.cell.bg) << c.name << " at " << e.row << "," << e.column;
      EXPECT_EQ(got.blink, e.cell.blink) << c.name << " at " << e.row << "," << e.column;
    }
  }
}

TEST(AnsiGridTest, ControlRangeGlyphsAreCharacters) {
  std::string glyphs;
  for (int b = 1; b < 32; ++b) {
    // These bytes take no cell: BEL shows nothing, BS, HT, LF and CR move the cursor, SUB would
    // end the walk and ESC would swallow what follows. The 24 others and 0x7f fit in one row, so
    // byte i lands in column i.
    if (b != '\a' && b != '\b' && b != '\t' && b != '\n' && b != '\r' && b != 0x1a && b != 0x1b) {
      glyphs += static_cast<char>(b);
    }
  }
  glyphs += '\x7f';
  const auto rows = renderAnsi(glyphs);
  ASSERT_EQ(rows.size(), 1u);
  for (size_t i = 0; i < glyphs.size(); ++i) {
    EXPECT_EQ(rows[0][i].ch, static_cast<unsigned char>(glyphs[i])) << "byte " << +glyphs[i];
  }
}

// The line feed after "top" reaches row 1 and 99998 of the loop's reach the last row, 99999; the
// remaining two each drop the top row.
TEST(AnsiGridTest, ScrollsBelowTheTallestPage) {
  std::string bytes = "top\r\n";
  for (int i = 0; i < web::kGridMaxRows; ++i) bytes += "\r\n";
  bytes += "bottom";
  const auto rows = renderAnsi(bytes);
  // The text on the last row keeps the blank rows above it from being trimmed.
  ASSERT_EQ(rows.size(), static_cast<size_t>(web::kGridMaxRows));
  EXPECT_EQ(rows[0][0].ch, ' ');  // "top" scrolled away
  EXPECT_EQ(rows.back()[0].ch, 'b');
}

}  // namespace
