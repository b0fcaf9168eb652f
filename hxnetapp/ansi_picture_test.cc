// Picture interpreter: cursor moves and limits, clears, colours, save/restore, text fallbacks.
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "hxnetapp/ansi_picture.h"
#include "hxnetapp/screen.h"

namespace hx {
namespace {

std::string captured;

bool capture(std::string_view bytes) {
  captured += bytes;
  return true;
}

// Draws `input` as a one-line picture on a fresh UTF-8 screen and returns what was sent.
std::string render(std::string_view input) {
  resetScreen(true);
  setOutputSink(capture);
  captured.clear();
  std::string_view lines[] = {input};
  renderAnsiPicture(lines);
  return captured;
}

struct CursorCase {
  const char* name;
  std::string input;
  int row;
  int column;
};

TEST(AnsiPicture, MovesTheCursorWithinTheScreen) {
  const CursorCase cases[] = {
      {"text advances", "abc", 1, 4},
      {"column 80 wraps to the next row", std::string(80, 'x'), 2, 1},
      {"up by n stops at row 1", "\x1b[5;5H\x1b[9A", 1, 5},
      {"up without n is one row", "\x1b[5;5H\x1b[A", 4, 5},
      {"down stops at row 25", "\x1b[30B", 25, 1},
      {"right stops at column 80", "\x1b[99C", 1, 80},
      {"left stops at column 1", "\x1b[5;5H\x1b[9D", 5, 1},
      {"H without numbers is home", "\x1b[5;5H\x1b[H", 1, 1},
      {"numbers below 1 count as 1", "\x1b[0;0H", 1, 1},
      {"f is the same as H", "\x1b[3;7f", 3, 7},
      {"row beyond 25 is ignored", "\x1b[5;5H\x1b[26;1H", 5, 5},
      {"column beyond 80 is ignored", "\x1b[5;5H\x1b[1;81H", 5, 5},
      {"tab to the next multiple of 8", "\t", 1, 8},
      {"tab from a stop to the next", "\x1b[1;8H\t", 1, 16},
      {"tab that would reach column 80", "\x1b[1;72H\t", 2, 1},
      {"tab from column 80", "\x1b[1;80H\t", 2, 1},
      {"backspace erases leftwards", "ab\b", 1, 2},
      {"backspace at column 1 goes to column 80 above", "\x1b[3;1H\b", 2, 80},
      {"backspace at home does nothing", "\b", 1, 1},
      {"11 is home", "\x1b[5;5H\x0b", 1, 1},
      {"line feed keeps the column", "\x1b[5;5H\n", 6, 5},
      {"carriage return keeps the row", "\x1b[5;5H\r", 5, 1},
      {"restore returns to the save", "\x1b[5;5H\x1b[s\x1b[10;10H\x1b[u", 5, 5},
      {"restore works once per save", "\x1b[5;5H\x1b[s\x1b[u\x1b[10;10H\x1b[u", 10, 10},
      {"2J clears and homes", "\x1b[5;5H\x1b[2J", 1, 1},
      {"0J keeps the cursor", "\x1b[5;5H\x1b[0J", 5, 5},
      {"form feed clears and homes", "\x1b[5;5H\x0c", 1, 1},
      {"three digits are text", "\x1b[123m", 1, 7},
      {"ESC without [ is text", "\x1bX", 1, 3},
      {"unknown final is text", "\x1b[1;2z", 1, 7},
      {"second ESC is text", "\x1b[1\x1b[m", 1, 7},
      {"second [ is text", "\x1b[1[", 1, 5},
      {"50 characters are a sequence", "\x1b[" + std::string(45, ';') + "12m", 1, 1},
      {"51 characters are text", "\x1b[" + std::string(49, ';') + "m", 1, 53},
  };
  for (const CursorCase& c : cases) {
    render(c.input);
    EXPECT_EQ(screenState().row, c.row) << c.name;
    EXPECT_EQ(screenState().column, c.column) << c.name;
  }
}

TEST(AnsiPicture, WritesUninterpretedSequencesAsTheirCharacters) {
  EXPECT_NE(render("\x1b[123m").find("\u2190[123m"), std::string::npos);
  EXPECT_NE(render("\x1b[1;2z").find("\u2190[1;2z"), std::string::npos);
  EXPECT_NE(render("\x1b[1\x1b[m").find("\u2190[1\u2190[m"), std::string::npos);
}

struct ColourCase {
  const char* name;
  const char* input;
  int foreground;
  int background;
  bool blink;
};

TEST(AnsiPicture, SetsColoursAtTheNextCharacter) {
  const ColourCase cases[] = {
      {"red", "\x1b[31mx", kRed, kBlack, false},
      {"bright adds 8", "\x1b[1;31mx", kLightRed, kBlack, false},
      {"ANSI order maps to screen colours", "\x1b[1;34;43mx", kLightBlue, kBrown, false},
      {"blink", "\x1b[5;32mx", kGreen, kBlack, true},
      {"reverse exchanges", "\x1b[7;31;44mx", kBlue, kRed, false},
      {"reverse then bright", "\x1b[1;7;31;44mx", kLightBlue, kRed, false},
      {"0 resets", "\x1b[1;5;31;44m\x1b[0mx", kLightGrey, kBlack, false},
      {"empty list resets", "\x1b[1;31;44m\x1b[mx", kLightGrey, kBlack, false},
      {"no character, no change yet", "\x1b[1;31;44m", kLightGrey, kBlack, false},
  };
  for (const ColourCase& c : cases) {
    render(c.input);
    EXPECT_EQ(screenState().foreground, c.foreground) << c.name;
    EXPECT_EQ(screenState().background, c.background) << c.name;
    EXPECT_EQ(screenState().blink, c.blink) << c.name;
  }
}

TEST(AnsiPicture, SendsClearsBellAndColours) {
  EXPECT_NE(render("\x1b[2J").find("\x1b[2J"), std::string::npos);
  EXPECT_NE(render("\x0c").find("\x1b[2J"), std::string::npos);
  EXPECT_NE(render("\x1b[K").find("\x1b[K"), std::string::npos);
  EXPECT_EQ(render("\x1b[J").find("\x1b[2"), std::string::npos);
  EXPECT_NE(render("\x1b[24;3H\x1b[0J").find("\x1b[24;1H\x1b[2K\x1b[25;1H\x1b[2K\x1b[24;3H"),
            std::string::npos);
  EXPECT_NE(render("\x1b[2;3H\x1b[1J").find("\x1b[1;1H\x1b[2K\x1b[2;1H\x1b[2K\x1b[2;3H"),
            std::string::npos);
  EXPECT_NE(render("\a").find('\a'), std::string::npos);
  EXPECT_NE(render("\x1b[1;5;33;44mx").find("\x1b[0;1;5;33;44mx"), std::string::npos);
}

TEST(AnsiPicture, LineEndsSetTheBackgroundToBlack) {
  render("\x1b[44mx\r");
  EXPECT_EQ(screenState().background, kBlack);
  render("\x1b[44mx\n");
  EXPECT_EQ(screenState().background, kBlack);
}

TEST(AnsiPicture, CarriesASequenceFromOneLineToTheNext) {
  resetScreen(true);
  setOutputSink(capture);
  std::string_view lines[] = {"\x1b[1", "0;20H"};
  renderAnsiPicture(lines);
  EXPECT_EQ(screenState().row, 10);
  EXPECT_EQ(screenState().column, 20);
}

}  // namespace
}  // namespace hx
