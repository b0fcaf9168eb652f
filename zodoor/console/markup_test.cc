// Colour codes and the markup rewriting of door texts.
#include <gtest/gtest.h>

#include "zodoor/console/colour.h"
#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/markup.h"

namespace console {
namespace {

const std::string R = "\x1b[0m";
std::string c(int fg, int bg = 0) { return colourCode(fg, bg); }
std::string blink(int fg, int bg = 0) { return blinkingCode(fg, bg); }

TEST(ColourCode, EveryForegroundAndBackground) {
  testing::FakeCaller caller;
  const char* fg[] = {"[0;30;", "[0;34;", "[0;32;", "[0;36;", "[0;31;", "[0;35;",
                      "[0;33;", "[0;37;", "[1;30;", "[1;34;", "[1;32;", "[1;36;",
                      "[1;31;", "[1;35;", "[1;33;", "[1;37;"};
  for (int f = 0; f < 16; ++f) EXPECT_EQ(c(f), std::string("\x1b") + fg[f] + "40m") << f;
  const char* bg[] = {"40m", "44m", "42m", "46m", "41m", "45m", "43m", "47m"};
  for (int b = 0; b < 8; ++b) EXPECT_EQ(c(2, b), std::string("\x1b[0;32;") + bg[b]) << b;
  EXPECT_EQ(c(16, 8), "\x1b[1;37;40m");
  EXPECT_EQ(c(-1, -1), "\x1b[1;37;40m");
  for (int f = 0; f < 16; ++f) EXPECT_EQ(c(f).size(), 10u);
}

TEST(ColourCode, ColourOffIsAlwaysWhiteOnBlack) {
  testing::FakeCaller caller;
  state().ColorMode = false;
  EXPECT_EQ(c(4, 3), "\x1b[1;37;40m");
}

TEST(ColourCode, BlinkingForms) {
  testing::FakeCaller caller;
  EXPECT_EQ(blink(4), "\x1b[5;31;40m");
  EXPECT_EQ(blink(7, 1), "\x1b[5;37;44m");
  EXPECT_EQ(blink(14), "\x1b[1;33;40m\x1b[5;33;40m");
  EXPECT_EQ(blink(8, 2), "\x1b[1;30;42m\x1b[5;30;42m");
}

struct MarkupCase {
  const char* text;
  int fg;
  bool blinks;
  std::string coded;
  const char* visible;
};

TEST(Markup, RewritesPairsAndModifiers) {
  testing::FakeCaller caller;
  const MarkupCase cases[] = {
      {"({V{)iew", 15, false, c(15) + "(" + R + c(14) + "V" + R + c(15) + ")iew", "(V)iew"},
      {"%{Kill Report?{ (Y/n) ", 15, false,
       c(15) + R + blink(14) + "Kill Report?" + R + c(15) + " (Y/n) ", "Kill Report? (Y/n) "},
      {"^We do not have a Spy Report for BBS^", 15, false,
       c(15) + R + c(12) + "We do not have a Spy Report for BBS" + R + c(15),
       "We do not have a Spy Report for BBS"},
      // Each delimiter's colour, and its darker form after "*".
      {"@a@^b^|c|{d{}e}~f~`g`", 7, false,
       c(7) + R + c(11) + "a" + R + c(7) + R + c(12) + "b" + R + c(7) + R + c(13) + "c" + R + c(7) +
           R + c(14) + "d" + R + c(7) + R + c(15) + "e" + R + c(7) + R + c(9) + "f" + R + c(7) + R +
           c(10) + "g" + R + c(7),
       "abcdefg"},
      {"*@a@*^b^*|c|*{d{*}e}*~f~*`g`", 7, false,
       c(7) + R + c(3) + "a" + R + c(7) + R + c(4) + "b" + R + c(7) + R + c(5) + "c" + R + c(7) +
           R + c(6) + "d" + R + c(7) + R + c(7) + "e" + R + c(7) + R + c(1) + "f" + R + c(7) + R +
           c(2) + "g" + R + c(7),
       "abcdefg"},
      // Both modifiers, in either order: dark and blinking.
      {"%*{x{", 15, false, c(15) + R + blink(6) + "x" + R + c(15), "x"},
      {"*%{x{", 15, false, c(15) + R + blink(6) + "x" + R + c(15), "x"},
      // Unmatched delimiters and lone modifiers stay as typed.
      {"50% off @home", 15, false, c(15) + "50% off @home", "50% off @home"},
      {"{a{b{", 15, false, c(15) + R + c(14) + "a" + R + c(15) + "b{", "ab{"},
      {"a*b%c", 15, false, c(15) + "a*b%c", "a*b%c"},
      // A pair inside a pair is coloured; after it the base colour returns, not the outer one.
      {"@ab{c{d@e", 15, false,
       c(15) + R + c(11) + "ab" + R + c(14) + "c" + R + c(15) + "d" + R + c(15) + "e", "abcde"},
      // Different delimiters do not pair with each other.
      {"{x}", 15, false, c(15) + "{x}", "{x}"},
      {"@a@b@c@", 15, false,
       c(15) + R + c(11) + "a" + R + c(15) + "b" + R + c(11) + "c" + R + c(15), "abc"},
      // A blinking text blinks outside its pairs, in the base colour.
      {"x{y{z", 15, true, blink(15) + "x" + R + c(14) + "y" + R + blink(15) + "z", "xyz"},
      {"a", 3, true, "\x1b[5;36;40ma", "a"},
      {"", 15, false, c(15), ""},
  };
  for (const MarkupCase& mc : cases) {
    MarkedText m = markUp(mc.text, mc.fg, 0, mc.blinks, true);
    EXPECT_EQ(m.coded, mc.coded) << mc.text;
    EXPECT_EQ(m.visible, mc.visible) << mc.text;
  }
}

TEST(Markup, BackgroundRunsThroughEveryCode) {
  testing::FakeCaller caller;
  MarkedText m = markUp("{x{", 15, 3, false, true);
  EXPECT_EQ(m.coded, c(15, 3) + R + c(14, 3) + "x" + R + c(15, 3));
}

TEST(Markup, OffLeavesTheDelimiters) {
  testing::FakeCaller caller;
  MarkedText m = markUp("({V{)", 15, 0, false, false);
  EXPECT_EQ(m.coded, c(15) + "({V{)");
  EXPECT_EQ(m.visible, "({V{)");
}

TEST(Markup, CodedTextShowsExactlyTheVisibleText) {
  testing::FakeCaller caller;
  const std::string alphabet = "@^|{}~`*%ab";
  uint32_t seed = 7;
  for (int n = 0; n < 2000; ++n) {
    std::string text;
    for (int i = n % 13; i > 0; --i) {
      seed = seed * 1103515245 + 12345;
      text += alphabet[(seed >> 16) % alphabet.size()];
    }
    MarkedText m = markUp(text, 15, 0, n % 2 == 0, true);
    std::string shown;
    for (size_t i = 0; i < m.coded.size(); ++i) {
      if (m.coded[i] == '\x1b') {
        i = m.coded.find('m', i);
        ASSERT_NE(i, std::string::npos) << text;
      } else {
        shown += m.coded[i];
      }
    }
    EXPECT_EQ(shown, m.visible) << text;
    EXPECT_LE(m.visible.size(), text.size());
  }
}

}  // namespace
}  // namespace console
