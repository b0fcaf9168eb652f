// Positioned text, new lines and the clearing operations: bytes sent and cursor kept.
#include <gtest/gtest.h>

#include "zodoor/console/colour.h"
#include "zodoor/console/display.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/screen_model.h"
#include "zodoor/console/work_area.h"

namespace console {
namespace {

const std::string R = "\x1b[0m";
std::string c(int fg, int bg = 0) { return colourCode(fg, bg); }

TEST(DisplayText, ViewMenuKeyAtRow21Column3) {
  testing::FakeCaller caller;
  DisplayText(
      {.text = "({V{)iew", .row = 21, .column = 3, .foreground = Colour::White, .markup = true});
  ASSERT_EQ(caller.flushed().size(), 1u);
  EXPECT_EQ(caller.flushed()[0],
            "\x1b[21;3f" + c(15) + "(" + R + c(14) + "V" + R + c(15) + ")iew" + R);
  EXPECT_EQ(state().CursorRow, 21);
  EXPECT_EQ(state().CursorCol, 9);
}

TEST(DisplayText, PlainTextKeepsItsMarkupCharacters) {
  testing::FakeCaller caller;
  DisplayText(
      {.text = "50% @home", .row = 4, .column = 2, .foreground = Colour::LightRed, .markup = true});
  EXPECT_EQ(caller.sent(), "\x1b[4;2f" + c(12) + "50% @home" + R);
}

TEST(DisplayText, ALiteralIsShownAsPlainTextInsideTheMarkup) {
  struct Case {
    const char* what;
    std::string literal;
    std::string shown;  // between the pair's colour codes
  } cases[] = {
      {"plain", "Planet X", "Planet X"},
      // Its markup characters neither end the pair around it nor open one of their own.
      {"markup characters", "a|b| @c@ {d{", "a|b| @c@ {d{"},
      // Its control bytes would be commands to the terminal: each is shown as "?".
      {"control bytes", std::string("\x1b[2J\x1b]0;x\x07\0", 11), "?[2J?]0;x??"},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.what);
    testing::FakeCaller caller;
    DisplayText({.text = "Wait |",
                 .literal = cs.literal,
                 .textAfter = "| now.",
                 .row = 3,
                 .column = 1,
                 .foreground = Colour::LightCyan,
                 .markup = true});
    EXPECT_EQ(caller.sent(),
              "\x1b[3;1f" + c(11) + "Wait " + R + c(13) + cs.shown + R + c(11) + " now." + R);
    EXPECT_EQ(state().CursorCol, 1 + 10 + static_cast<int>(cs.shown.size()));
  }
}

TEST(DisplayText, CentresByVisibleLength) {
  struct Case {
    int length;
    int column;
  } cases[] = {{80, 1}, {79, 1}, {78, 1}, {20, 30}, {0, 40}, {81, 7}};
  for (const Case& cs : cases) {
    testing::FakeCaller caller;
    // Markup adds bytes but no visible characters.
    std::string text = "{" + std::string(cs.length, 'x') + "{";
    DisplayText({.text = text,
                 .row = 5,
                 .column = 7,
                 .foreground = Colour::White,
                 .centre = true,
                 .markup = true});
    EXPECT_EQ(caller.sent().substr(0, 8).find("\x1b[5;" + std::to_string(cs.column) + "f"), 0u)
        << cs.length;
  }
}

TEST(DisplayText, PositionZeroKeepsTheTrackedCursorAndClamps) {
  testing::FakeCaller caller;
  state().CursorRow = 7;
  state().CursorCol = 12;
  DisplayText({.text = "a", .foreground = Colour::LightGrey});
  DisplayText({.text = "b", .row = 40, .foreground = Colour::LightGrey});
  DisplayText({.text = "c", .row = -3, .column = 99, .foreground = Colour::LightGrey});
  EXPECT_EQ(caller.sent(), "\x1b[7;12f" + c(7) + "a" + R + "\x1b[23;13f" + c(7) + "b" + R +
                               "\x1b[1;80f" + c(7) + "c" + R);
  EXPECT_EQ(state().CursorCol, 80);  // grows by the text, at most 80
}

TEST(DisplayText, CaseBeepAndBlink) {
  testing::FakeCaller caller;
  DisplayText({.text = "Ab{c{",
               .row = 1,
               .column = 1,
               .foreground = Colour::LightGrey,
               .markup = true,
               .beep = true,
               .letterCase = LetterCase::Upper});
  EXPECT_EQ(caller.sent(), "\x1b[1;1f" + c(7) + "AB" + R + c(14) + "C" + R + c(7) + R + "\a");
  caller.clearSent();
  DisplayText({.text = "Ab",
               .row = 1,
               .column = 1,
               .foreground = Colour::Red,
               .blink = true,
               .letterCase = LetterCase::Lower});
  EXPECT_EQ(caller.sent(), "\x1b[1;1f\x1b[5;31;40mab" + R);
}

TEST(DisplayText, WithoutColourOrAnsi) {
  testing::FakeCaller caller;
  state().ColorMode = false;
  DisplayText({.text = "({V{)iew",
               .row = 5,
               .column = 10,
               .foreground = Colour::White,
               .markup = true,
               .beep = true});
  EXPECT_EQ(caller.sent(), "\x1b[5;10f(V)iew" + R + "\a");
  caller.clearSent();
  state().AnsiMode = false;
  DisplayText(
      {.text = "({V{)iew", .row = 5, .column = 10, .foreground = Colour::White, .markup = true});
  EXPECT_EQ(caller.sent(), "(V)iew");
}

TEST(DisplayText, NewLineGoesInTheSameWrite) {
  testing::FakeCaller caller;
  DisplayText({.text = "Hi", .row = 23, .column = 5, .foreground = Colour::White, .newLine = true});
  ASSERT_EQ(caller.flushed().size(), 1u);
  EXPECT_EQ(caller.flushed()[0], "\x1b[23;5f" + c(15) + "Hi" + R + "\r\n");
  EXPECT_EQ(state().CursorRow, 23);
  EXPECT_EQ(state().CursorCol, 1);
}

TEST(NewLines, CountsAndStopsAtRow23) {
  testing::FakeCaller caller;
  state().CursorRow = 21;
  state().CursorCol = 9;
  NewLines(0);
  NewLines(-2);
  EXPECT_TRUE(caller.flushed().empty());
  NewLines(3);
  EXPECT_EQ(caller.sent(), "\r\n\r\n\r\n");
  EXPECT_EQ(state().CursorRow, 23);
  EXPECT_EQ(state().CursorCol, 1);
}

TEST(ClearScreen, BackgroundReducedAndCursorHome) {
  struct Case {
    int background;
    const char* part;
  } cases[] = {{0, "40m"}, {3, "46m"}, {9, "44m"}, {31, "47m"}, {32, "40m"}, {-1, "40m"}};
  for (const Case& cs : cases) {
    testing::FakeCaller caller;
    state().CursorRow = 9;
    ClearScreen(static_cast<Colour>(cs.background));
    EXPECT_EQ(caller.sent(), std::string("\x1b[1;37;") + cs.part + "\x1b[2J\x1b[H")
        << cs.background;
    EXPECT_EQ(state().CursorRow, 1);
    EXPECT_EQ(state().CursorCol, 1);
  }
}

TEST(ClearField, BlanksWithinBoundsOnly) {
  testing::FakeCaller caller;
  state().CursorRow = 5;
  state().CursorCol = 5;
  const int outOfBounds[][3] = {{21, 3, 78}, {0, 3, 5}, {24, 3, 5}, {21, 0, 5}, {21, 81, -5}};
  for (const auto& f : outOfBounds) ClearField({.row = f[0], .column = f[1], .width = f[2]});
  EXPECT_TRUE(caller.flushed().empty());
  EXPECT_EQ(state().CursorRow, 5);

  ClearField({.row = 21, .column = 3, .width = 75, .background = Colour::Green});
  EXPECT_EQ(caller.sent(), "\x1b[21;3f" + c(15, 2) + std::string(75, ' ') + R + "\x1b[21;3f");
  EXPECT_EQ(state().CursorRow, 21);
  EXPECT_EQ(state().CursorCol, 3);
}

TEST(ClearField, ReadBackFromTheScreen) {
  testing::FakeCaller caller;
  DisplayText(
      {.text = std::string(80, 'x'), .row = 21, .column = 1, .foreground = Colour::LightGrey});
  ClearField({.row = 21, .column = 3, .width = 75});
  const ScreenModel& s = screenModel();
  EXPECT_EQ(cellAt(s, 21, 2).ch, 'x');
  EXPECT_EQ(cellAt(s, 21, 3).ch, ' ');
  EXPECT_EQ(cellAt(s, 21, 77).ch, ' ');
  EXPECT_EQ(cellAt(s, 21, 78).ch, 'x');
}

TEST(ClearWorkArea, BodyOnlyInOneWrite) {
  testing::FakeCaller caller;
  for (int row = 1; row <= 23; ++row)
    DisplayText(
        {.text = std::string(80, '#'), .row = row, .column = 1, .foreground = Colour::LightGrey});
  caller.clearSent();
  ClearWorkArea();
  EXPECT_EQ(caller.flushed().size(), 1u);
  const ScreenModel& s = screenModel();
  for (int row = 1; row <= 23; ++row) {
    bool body = row >= 3 && row <= 21;
    EXPECT_EQ(cellAt(s, row, 1).ch, '#');
    EXPECT_EQ(cellAt(s, row, 80).ch, '#');
    EXPECT_EQ(cellAt(s, row, 2).ch, body ? ' ' : '#') << row;
    EXPECT_EQ(cellAt(s, row, 79).ch, body ? ' ' : '#') << row;
  }
  EXPECT_EQ(state().CursorRow, 21);
  EXPECT_EQ(state().CursorCol, 2);

  ClearUpperArea();
  EXPECT_EQ(state().CursorRow, 9);
}

}  // namespace
}  // namespace console
