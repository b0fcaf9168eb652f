// The output path: one write per operation, UTF-8 for UTF-8 terminals, the bottom-right cell
// never written, and the screen model's walk over what is sent.
#include <gtest/gtest.h>

#include "zodoor/console/colour.h"
#include "zodoor/console/display.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/key_decoder.h"
#include "zodoor/console/output.h"
#include "zodoor/console/screen_model.h"

namespace console {
namespace {

using testing::FakeCaller;

TEST(Output, Utf8TerminalGetsUtf8AtTheSamePositions) {
  FakeCaller caller;
  state().utf8 = true;
  DisplayText({.text = "\xC4\xB3 \xFE", .row = 2, .column = 3, .foreground = Colour::LightGrey});
  EXPECT_EQ(caller.sent(), "\x1b[2;3f" + colourCode(7, 0) + "\u2500\u2502 \u25A0\x1b[0m");
  EXPECT_EQ(cellAt(screenModel(), 2, 3).ch, 0xC4);
  EXPECT_EQ(cellAt(screenModel(), 2, 6).ch, 0xFE);
  EXPECT_EQ(state().CursorCol, 7);
}

TEST(Output, BottomRightCellIsNeverWritten) {
  FakeCaller caller;
  emit("\x1b[25;78fabc\x1b[24;80fz");
  EXPECT_EQ(caller.sent(), "\x1b[25;78fab\x1b[24;80fz");
  const ScreenModel& s = screenModel();
  EXPECT_EQ(cellAt(s, 25, 79).ch, 'b');
  EXPECT_EQ(cellAt(s, 25, 80).ch, ' ');
  EXPECT_EQ(cellAt(s, 24, 80).ch, 'z');
  EXPECT_EQ(cellAt(s, 1, 1).ch, ' ');  // nothing scrolled
}

// A screen drawn by many operations goes out in one write when the door waits for the caller;
// a buffer filled meanwhile goes at once.
TEST(Output, OperationsGoOutTogetherAtTheNextWait) {
  FakeCaller caller;
  {
    OutputBatch batch;
    ClearScreen();
    DisplayText(
        {.text = "a", .row = 1, .column = 1, .foreground = Colour::LightGrey, .newLine = true});
  }
  DisplayText({.text = "b", .row = 2, .column = 1, .foreground = Colour::LightGrey});
  EXPECT_TRUE(caller.writes.empty());
  caller.type("x");
  EXPECT_EQ(ReadKey(10), 'x');
  EXPECT_EQ(caller.writes.size(), 1u);
  for (int i = 0; i < 2000; ++i)
    DisplayText({.text = std::string(70, 'c'), .row = 3, .column = 1, .foreground = Colour::Red});
  EXPECT_GE(caller.writes.size(), 2u);
}

// One operation that draws a large screen (a screen file sent whole) holds no more than a full
// buffer either.
TEST(Output, ALargeOperationGoesOutAsItFillsTheBuffer) {
  FakeCaller caller;
  const std::string line = std::string(100, 'c') + "\r\n";
  {
    OutputBatch batch;
    for (int i = 0; i < 2000; ++i) emit(line);
    EXPECT_GE(caller.writes.size(), 2u);
  }
  for (const std::string& w : caller.flushed()) EXPECT_LE(w.size(), 64u * 1024 + line.size());
}

TEST(Output, LostLineDropsOutput) {
  FakeCaller caller;
  caller.sendFails = true;
  DisplayText({.text = "a", .row = 1, .column = 1, .foreground = Colour::LightGrey});
  flushOutput();
  EXPECT_TRUE(lineLost());
  caller.sendFails = false;
  DisplayText({.text = "b", .row = 1, .column = 1, .foreground = Colour::LightGrey});
  EXPECT_TRUE(caller.flushed().empty());
  EXPECT_EQ(ReadKey(10), kReadHangup);
}

std::string rowText(const ScreenModel& s, int row, int from, int to) {
  std::string text;
  for (int col = from; col <= to; ++col) text += static_cast<char>(cellAt(s, row, col).ch);
  return text;
}

TEST(ScreenModel, WalksTheSequencesOfScreenFiles) {
  struct Case {
    std::string bytes;
    int row;
    int from, to;
    std::string text;
    int cursorRow, cursorColumn;
  } cases[] = {
      {"ab\rc", 1, 1, 3, "cb ", 1, 2},
      {"\x1b[3;4Hx\x1b[2Ay\x1b[Bz\x1b[3Cw\x1b[5Dv", 1, 1, 8, "    y   ", 2, 7},
      {"\x1b[3;4Hx\x1b[2Ay\x1b[Bz\x1b[3Cw\x1b[5Dv", 2, 1, 12, "     v   w  ", 2, 7},
      {"\x1b[2;78fabcd", 3, 1, 2, "d ", 3, 2},       // wraps after column 80
      {"\x1b[2;78fabc\rx", 2, 78, 80, "abc", 2, 2},  // a CR cancels the wrap
      {"\x1b[1;1fabcdef\x1b[1;3f\x1b[K", 1, 1, 6, "ab    ", 1, 3},
      {"\x1b[1;1fabcdef\x1b[1;3f\x1b[1K", 1, 1, 6, "   def", 1, 3},
      {"\x1b[5;5f\x1b[sx\x1b[9;9f\x1b[uy", 5, 5, 6, "y ", 5, 6},
      {"\x1b[5;5fa\bb\tc", 5, 1, 10, "    b   c ", 5, 10},
      {"\x1b[25;1fbottom\n", 24, 1, 6, "bottom", 25, 7},  // a line feed at the end scrolls
      {"\x1b[?25l\x1b[6n\x1b(Bq", 1, 1, 2, "q ", 1, 2},   // other sequences change no cell
  };
  for (const Case& cs : cases) {
    ScreenModel s;
    feed(s, cs.bytes);
    EXPECT_EQ(rowText(s, cs.row, cs.from, cs.to), cs.text) << cs.bytes;
    EXPECT_EQ(s.row, cs.cursorRow) << cs.bytes;
    EXPECT_EQ(s.column, cs.cursorColumn) << cs.bytes;
  }
}

TEST(ScreenModel, KeepsColoursAndBlink) {
  ScreenModel s;
  feed(s, "\x1b[1;33;44mA\x1b[0;31;47mB\x1b[5;32mC\x1b[0mD\x1b[2J");
  feed(s, "\x1b[1;1f\x1b[1;33;44mA\x1b[0;31;47mB\x1b[5;32mC\x1b[0mD");
  struct Expect {
    int column, fg, bg;
    bool blink;
  } cells[] = {{1, 14, 1, false}, {2, 4, 7, false}, {3, 2, 7, true}, {4, 7, 0, false}};
  for (const Expect& e : cells) {
    Cell c = cellAt(s, 1, e.column);
    EXPECT_EQ(c.fg, e.fg) << e.column;
    EXPECT_EQ(c.bg, e.bg) << e.column;
    EXPECT_EQ(c.blink, e.blink) << e.column;
  }
  // An erase takes the current background.
  feed(s, "\x1b[46m\x1b[2J");
  EXPECT_EQ(cellAt(s, 10, 10).bg, 3);
  EXPECT_EQ(cellAt(s, 1, 1).ch, ' ');
}

TEST(ScreenModel, AnyBytesOfAScreenFileKeepTheCursorOnTheScreen) {
  // Screen files come from anywhere: random bytes, rich in ESC, digits and separators.
  ScreenModel s;
  uint32_t seed = 12345;
  const std::string alphabet = "\x1b\x1b[[;;0123456789ABCDHJKfmsu\r\n\b\t\x7f\xff a";
  std::string bytes;
  for (int i = 0; i < 200000; ++i) {
    seed = seed * 1103515245 + 12345;
    bytes += alphabet[(seed >> 16) % alphabet.size()];
  }
  std::string out;
  feed(s, bytes, &out);
  EXPECT_GE(s.row, 1);
  EXPECT_LE(s.row, ScreenModel::kRows);
  EXPECT_GE(s.column, 1);
  EXPECT_LE(s.column, ScreenModel::kColumns);
  EXPECT_LE(s.pendingEscape.size(), 32u);
  EXPECT_EQ(cellAt(s, 25, 80).ch, ' ');
}

}  // namespace
}  // namespace console
