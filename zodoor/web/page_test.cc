// Tests of the web pages of ANSI files: the HTML of runs, colours, glyphs, and self-containment.
#include "zodoor/web/page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text between <pre> and </pre> of the page of bytes.
std::string preOf(std::string_view bytes) {
  const std::string page = web::ansiPage(bytes, {.title = "t"});
  // The six characters skipped are the tag and the newline after it. HTML parsers drop a newline
  // that directly follows the tag, so it is no row of the screen; a first row that is empty shows
  // in the result as a newline of its own.
  const size_t from = page.find("<pre>\n") + 6;
  return page.substr(from, page.find("</pre>") - from);
}

TEST(PageTest, RunsOfCells) {
  // The class numbers are PC colours, which order the bits otherwise than ANSI does: 33 is PC
  // colour 6, and bold adds 8, giving f14; 31 while still bold is 4 + 8, f12; background 44 is b1
  // and 41 is b4. The bytes come from string literals, so a zero byte would end a case early.
  struct Case {
    const char* name;
    std::string bytes;
    std::string pre;
  } cases[] = {
      {"plain text needs no span", "Hi", "Hi\n"},
      {"a colour run", "\x1b[1;33mAB\x1b[0mC", "<span class=\"f14\">AB</span>C\n"},
      {"blanks join the run around them", "\x1b[1;33mAB  \x1b[31mCD",
       "<span class=\"f14\">AB  </span><span class=\"f12\">CD</span>\n"},
      {"a background run", "\x1b[44m  \x1b[0mx", "<span class=\"b1\">  </span>x\n"},
      {"foreground, background and blink", "\x1b[1;5;37;41mA",
       "<span class=\"f15 b4 k\">A</span>\n"},
      {"plain blanks at a row's end are left out", "A   \x1b[31m  \r\nB",
       "A\n<span class=\"f4\">B</span>\n"},
      {"an empty first row stays", "\r\nA", "\nA\n"},
      {"HTML's own characters", "<b>&\"", "&lt;b&gt;&amp;&quot;\n"},
      {"code page 437 as Unicode", "\xc9\xcd\xbb\xb0\xb1\xb2\xdb\xfe\xe1\xff!",
       "\u2554\u2550\u2557\u2591\u2592\u2593\u2588\u25a0\u00df\u00a0!\n"},
      {"control-range glyphs", "\x01\x02\x03\x0b\x0c\x0e\x0f\x10\x1b[m\x18\x19\x1c\x7f",
       "\u263a\u263b\u2665\u2642\u2640\u266b\u263c\u25ba\u2191\u2193\u221f\u2302\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(preOf(c.bytes), c.pre) << c.name;
}

TEST(PageTest, ThePcPalette) {
  // An empty file is enough here, since the style sheet holds all the colours whether or not a
  // cell uses them.
  const std::string page = web::ansiPage("", {.title = "t"});
  const char* rgb[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                         "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                         "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};
  for (int n = 0; n < 16; ++n) {
    // The brace after the number keeps .f1 from being found in .f10.
    const std::string f = ".f" + std::to_string(n) + "{color:" + rgb[n] + "}";
    const std::string b = ".b" + std::to_string(n) + "{background:" + rgb[n] + "}";
    EXPECT_NE(page.find(f), std::string::npos) << f;
    EXPECT_NE(page.find(b), std::string::npos) << b;
  }
}

TEST(PageTest, SelfContained) {
  const std::string page =
      web::ansiPage("\x1b[1;36mLeague\r\n", {.title = "A <League>", .made = "2026-12-30 00:15"});
  // Searching backwards from position 0 matches only at the very start, where the doctype must
  // stand to keep browsers out of quirks mode.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<title>A &lt;League&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
  EXPECT_NE(page.find("src:url(data:font/woff2;base64,d09GMg"), std::string::npos);
  EXPECT_EQ(page.find("http:"), std::string::npos);
  EXPECT_EQ(page.find("https:"), std::string::npos);
  // The double quote is part of the search, so the font's own src:url( does not match.
  EXPECT_EQ(page.find("src=\""), std::string::npos);
  EXPECT_EQ(page.find("<link"), std::string::npos);
  EXPECT_EQ(web::madeOf(page), "2026-12-30 00:15");
  // Without a time the page says nothing of one, and madeOf gives an empty text.
  EXPECT_EQ(web::madeOf(web::ansiPage("", {.title = "t"})), "");
}

}  // namespace
