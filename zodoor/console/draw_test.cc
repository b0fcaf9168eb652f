// DrawBox and DrawLine, read back from the screen model.
#include <gtest/gtest.h>

#include "zodoor/console/colour.h"
#include "zodoor/console/display.h"
#include "zodoor/console/draw_box.h"
#include "zodoor/console/draw_line.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/screen_model.h"

namespace console {
namespace {

using testing::FakeCaller;

constexpr Direction H = Direction::Horizontal, V = Direction::Vertical;

const std::string R = "\x1b[0m";
std::string c(int fg, int bg = 0) { return colourCode(fg, bg); }

Cell cell(int row, int column) { return cellAt(screenModel(), row, column); }

// The characters of a row from column from to column to.
std::string rowText(int row, int from, int to) {
  std::string s;
  for (int col = from; col <= to; ++col) s += static_cast<char>(cell(row, col).ch);
  return s;
}

void fillScreen(char ch) {
  for (int row = 1; row <= 23; ++row)
    DisplayText(
        {.text = std::string(80, ch), .row = row, .column = 1, .foreground = Colour::LightGrey});
}

TEST(DrawBox, SmallBoxBytesInOneWrite) {
  FakeCaller caller;
  DrawBox({.top = 1,
           .left = 1,
           .bottom = 3,
           .right = 4,
           .border = Border::Single,
           .foreground = Colour::White,
           .background = Colour::Blue,
           .fillForeground = Colour::LightGrey,
           .fillBackground = Colour::Blue,
           .fillChar = '.'});
  ASSERT_EQ(caller.flushed().size(), 1u);
  EXPECT_EQ(caller.flushed()[0], "\x1b[1;1f" + c(15, 1) + "\xDA\xC4\xC4\xBF" + "\x1b[2;1f" + c(15, 1) +
                                  "\xB3" + c(7, 1) + ".." + c(15, 1) + "\xB3" + "\x1b[3;1f" +
                                  c(15, 1) + "\xC0\xC4\xC4\xD9" + R);
  EXPECT_EQ(state().CursorRow, 3);
  EXPECT_EQ(state().CursorCol, 5);
}

TEST(DrawBox, BorderStyles) {
  struct Case {
    int style;
    const char* corners;  // top left, top right, bottom left, bottom right
    unsigned char side, across;
  } cases[] = {
      {1, "\xDA\xBF\xC0\xD9", 0xB3, 0xC4},
      {2, "\xC9\xBB\xC8\xBC", 0xBA, 0xCD},
      {3, "\xD6\xB7\xD3\xBD", 0xBA, 0xC4},
      {4, "\xD5\xB8\xD4\xBE", 0xB3, 0xCD},
      {0, "    ", ' ', ' '},
      {9, "    ", ' ', ' '},
  };
  for (const Case& cs : cases) {
    FakeCaller caller;
    fillScreen('x');
    DrawBox({.top = 3,
             .left = 5,
             .bottom = 8,
             .right = 22,
             .border = static_cast<Border>(cs.style),
             .foreground = Colour::Black,
             .background = Colour::Cyan});
    auto ch = [](char x) { return static_cast<unsigned char>(x); };
    EXPECT_EQ(cell(3, 5).ch, ch(cs.corners[0])) << cs.style;
    EXPECT_EQ(cell(3, 22).ch, ch(cs.corners[1])) << cs.style;
    EXPECT_EQ(cell(8, 5).ch, ch(cs.corners[2])) << cs.style;
    EXPECT_EQ(cell(8, 22).ch, ch(cs.corners[3])) << cs.style;
    EXPECT_EQ(cell(3, 6).ch, cs.across);
    EXPECT_EQ(cell(8, 21).ch, cs.across);
    EXPECT_EQ(cell(5, 5).ch, cs.side);
    EXPECT_EQ(cell(5, 22).ch, cs.side);
    EXPECT_EQ(cell(5, 5).bg, 3);
    // Without fill colours the inside stays as it was.
    EXPECT_EQ(cell(5, 6).ch, 'x');
    EXPECT_EQ(cell(5, 21).ch, 'x');
    EXPECT_EQ(cell(5, 23).ch, 'x');
  }
}

TEST(DrawBox, TitlePlacement) {
  struct Case {
    std::string title;
    std::string top;  // row 1, columns 1..20; 'l' joint left, 'r' joint right, '-' across
  } cases[] = {
      {"Hi", "+------l Hi r------+"},
      {"Hey", "+-----l Hey r------+"},
      {"Fourteen chars", "+l Fourteen chars r+"},
      {"Fifteen chars!!", "+------------------+"},
  };
  for (const Case& cs : cases) {
    FakeCaller caller;
    DrawBox({.top = 1,
             .left = 1,
             .bottom = 5,
             .right = 20,
             .border = Border::Single,
             .foreground = Colour::White,
             .background = Colour::Blue,
             .title = cs.title,
             .titleForeground = Colour::Yellow,
             .titleBackground = Colour::Red});
    std::string top;
    for (int col = 1; col <= 20; ++col) {
      unsigned char ch = cell(1, col).ch;
      top += ch == 0xC4                   ? '-'
             : ch == 0xB4                 ? 'l'
             : ch == 0xC3                 ? 'r'
             : (ch == 0xDA || ch == 0xBF) ? '+'
                                          : static_cast<char>(ch);
    }
    EXPECT_EQ(top, cs.top) << cs.title;
  }
  FakeCaller caller;
  DrawBox({.top = 1,
           .left = 1,
           .bottom = 5,
           .right = 20,
           .border = Border::Double,
           .foreground = Colour::White,
           .background = Colour::Blue,
           .title = "Hi",
           .titleForeground = Colour::Yellow,
           .titleBackground = Colour::Red});
  EXPECT_EQ(cell(1, 8).ch, 0xB5);   // ╡
  EXPECT_EQ(cell(1, 13).ch, 0xC6);  // ╞
  EXPECT_EQ(cell(1, 10).fg, 14);
  EXPECT_EQ(cell(1, 10).bg, 4);
  EXPECT_EQ(cell(1, 13).fg, 15);
  EXPECT_EQ(cell(1, 13).bg, 1);
}

TEST(DrawBox, FillAndShadowRecolourWhatIsThere) {
  FakeCaller caller;
  fillScreen('.');
  DisplayText({.text = "Hi", .row = 9, .column = 10, .foreground = Colour::Yellow});
  DrawBox({.top = 3,
           .left = 5,
           .bottom = 8,
           .right = 22,
           .border = Border::Single,
           .foreground = Colour::Black,
           .background = Colour::Cyan,
           .fillForeground = Colour::Cyan,
           .fillBackground = Colour::Cyan,
           .shadow = Colour::LightGrey});
  EXPECT_EQ(cell(4, 6).ch, ' ');
  EXPECT_EQ(cell(4, 6).bg, 3);
  EXPECT_EQ(cell(7, 21).bg, 3);
  // Two columns right of the box from row top + 1 to bottom, and the row below it shifted by
  // two columns.
  for (int row = 1; row <= 10; ++row) {
    for (int col = 1; col <= 26; ++col) {
      bool shaded =
          (row >= 4 && row <= 8 && (col == 23 || col == 24)) || (row == 9 && col >= 7 && col <= 24);
      bool inBox = row >= 3 && row <= 8 && col >= 5 && col <= 22;
      if (inBox) continue;
      EXPECT_EQ(cell(row, col).bg, shaded ? 7 : 0) << row << "," << col;
    }
  }
  EXPECT_EQ(cell(4, 23).ch, '.');
  EXPECT_EQ(cell(4, 23).fg, 8);
  EXPECT_EQ(cell(9, 10).ch, 'H');
  EXPECT_EQ(cell(9, 10).fg, 6);  // yellow text darkens to brown
  EXPECT_EQ(cell(9, 11).ch, 'i');
}

TEST(DrawBox, OneRowBar) {
  FakeCaller caller;
  DrawBox({.top = 1,
           .left = 1,
           .bottom = 1,
           .right = 80,
           .border = Border::None,
           .foreground = Colour::White,
           .background = Colour::Blue,
           .fillForeground = Colour::White,
           .fillBackground = Colour::Blue});
  for (int col = 1; col <= 80; ++col) {
    EXPECT_EQ(cell(1, col).ch, ' ');
    EXPECT_EQ(cell(1, col).bg, 1) << col;
  }
  EXPECT_EQ(cell(2, 1).bg, 0);
}

TEST(DrawLine, FrameLinesAreClamped) {
  FakeCaller caller;
  DrawLine({.row = 3,
            .column = 1,
            .length = 21,
            .direction = Direction::Vertical,
            .foreground = Colour::Black,
            .background = Colour::LightGrey});
  DrawLine({.row = 22,
            .column = 2,
            .length = 79,
            .direction = Direction::Horizontal,
            .foreground = Colour::Black,
            .background = Colour::LightGrey});
  DrawLine({.row = 3,
            .column = 80,
            .length = 21,
            .direction = Direction::Vertical,
            .foreground = Colour::Black,
            .background = Colour::LightGrey});
  for (int row = 1; row <= 23; ++row) {
    bool side = row >= 3 && row <= 22;
    EXPECT_EQ(cell(row, 1).ch, side ? 0xB3 : ' ') << row;
    EXPECT_EQ(cell(row, 80).ch, side ? 0xB3 : ' ') << row;
  }
  EXPECT_EQ(rowText(22, 2, 79), std::string(78, '\xC4'));
  EXPECT_EQ(cell(22, 2).fg, 0);
  EXPECT_EQ(cell(22, 2).bg, 7);
}

TEST(DrawLine, CrossingsInEitherOrder) {
  struct Case {
    int horizontalStyle, verticalStyle;
    unsigned char crossing;
  } cases[] = {{1, 1, 0xC5}, {2, 1, 0xD8}, {1, 2, 0xD7}, {2, 2, 0xCE}};
  for (const Case& cs : cases) {
    for (bool horizontalFirst : {true, false}) {
      FakeCaller caller;
      auto h = [&] {
        DrawLine({.row = 5,
                  .column = 1,
                  .length = 10,
                  .direction = Direction::Horizontal,
                  .style = static_cast<LineStyle>(cs.horizontalStyle),
                  .foreground = Colour::LightGrey,
                  .background = Colour::Black});
      };
      auto v = [&] {
        DrawLine({.row = 1,
                  .column = 5,
                  .length = 10,
                  .direction = Direction::Vertical,
                  .style = static_cast<LineStyle>(cs.verticalStyle),
                  .foreground = Colour::LightGrey,
                  .background = Colour::Black});
      };
      if (horizontalFirst) {
        h();
        v();
      } else {
        v();
        h();
      }
      EXPECT_EQ(cell(5, 5).ch, cs.crossing) << cs.horizontalStyle << cs.verticalStyle;
      EXPECT_EQ(cell(5, 4).ch, cs.horizontalStyle == 2 ? 0xCD : 0xC4);
      EXPECT_EQ(cell(4, 5).ch, cs.verticalStyle == 2 ? 0xBA : 0xB3);
    }
  }
}

TEST(DrawLine, LengthAndPositionLimits) {
  struct Case {
    int row, column, length;
    Direction direction;
    int firstRow, firstColumn, lastRow, lastColumn;
  } cases[] = {
      {3, 1, 21, V, 3, 1, 22, 1},  {0, 4, 3, V, 1, 4, 3, 4}, {30, 4, 5, V, 22, 4, 22, 4},
      {6, 47, 1, V, 6, 47, 7, 47}, {5, 0, 1, H, 5, 1, 5, 2}, {5, 79, 10, H, 5, 79, 5, 79},
  };
  for (const Case& cs : cases) {
    FakeCaller caller;
    DrawLine({.row = cs.row,
              .column = cs.column,
              .length = cs.length,
              .direction = cs.direction,
              .foreground = Colour::LightGrey,
              .background = Colour::Black});
    int drawn = 0;
    for (int row = 1; row <= 25; ++row) {
      for (int col = 1; col <= 80; ++col) {
        bool inside = row >= cs.firstRow && row <= cs.lastRow && col >= cs.firstColumn &&
                      col <= cs.lastColumn;
        if (cell(row, col).ch != ' ') ++drawn;
        EXPECT_EQ(cell(row, col).ch != ' ', inside)
            << cs.row << "," << cs.column << " at " << row << "," << col;
      }
    }
    EXPECT_GT(drawn, 0);
  }
}

TEST(DrawLine, EndCaps) {
  struct Case {
    Direction direction;
    int style, caps;
    unsigned char first, last;
  } cases[] = {{V, 1, 1, 0xC2, 0xC1},
               {V, 2, 2, 0xCB, 0xCA},
               {H, 1, 1, 0xC3, 0xB4},
               {H, 2, 1, 0xC6, 0xB5},
               {H, 1, 2, 0xC7, 0xB6}};
  for (const Case& cs : cases) {
    FakeCaller caller;
    DrawLine({.row = 2,
              .column = 2,
              .length = 4,
              .direction = cs.direction,
              .style = static_cast<LineStyle>(cs.style),
              .endCaps = static_cast<EndCaps>(cs.caps),
              .foreground = Colour::LightGrey,
              .background = Colour::Black});
    bool v = cs.direction == V;
    EXPECT_EQ(cell(2, 2).ch, cs.first);
    EXPECT_EQ(v ? cell(5, 2).ch : cell(2, 5).ch, cs.last);
  }
}

TEST(DrawLine, RestoresTheCursor) {
  FakeCaller caller;
  state().CursorRow = 12;
  state().CursorCol = 30;
  DrawLine({.row = 3,
            .column = 1,
            .length = 5,
            .direction = Direction::Horizontal,
            .foreground = Colour::LightGrey,
            .background = Colour::Black});
  EXPECT_EQ(state().CursorRow, 12);
  EXPECT_EQ(state().CursorCol, 30);
  std::string sent = caller.sent();
  EXPECT_EQ(sent.substr(sent.size() - 8), "\x1b[12;30f");
}

}  // namespace
}  // namespace console
