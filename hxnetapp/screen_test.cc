// Typed lines: echo, Backspace (8 or 127), Enter, the cut to the field's length, CR LF as one Enter.
#include <gtest/gtest.h>
#include <string>

#include "hxnetapp/screen.h"

namespace hx {
namespace {

std::string keys;
std::size_t nextKeyAt = 0;
std::string echoed;

int scriptedKey() { return nextKeyAt < keys.size() ? static_cast<unsigned char>(keys[nextKeyAt++]) : -1; }
bool keepEcho(std::string_view bytes) {
  echoed += bytes;
  return true;
}

void type(std::string script, bool utf8 = false) {
  resetScreen(utf8);
  setOutputSink(keepEcho);
  setKeySource(scriptedKey);
  keys = std::move(script);
  nextKeyAt = 0;
  echoed.clear();
}

TEST(ReadLine, EditsAndCutsTypedLines) {
  const struct {
    const char* name;
    std::string keys;
    std::size_t length;
    const char* line;
  } cases[] = {
      {"plain", "Dark Star\r", 60, "Dark Star"},
      {"line feed ends too", "Dark Star\n", 60, "Dark Star"},
      {"backspace 8", "Dark Stx\bar\r", 60, "Dark Star"},
      {"delete 127", "Dark Stx\x7f" "ar\r", 60, "Dark Star"},
      {"backspace on empty", "\b\bTX\r", 2, "TX"},
      {"cut to the length", "Texas\r", 2, "Te"},
      {"controls ignored", "T\x01X\r", 2, "TX"},
      {"empty line", "\r", 60, ""},
  };
  for (const auto& c : cases) {
    type(c.keys);
    EXPECT_EQ(readLine(c.length), c.line) << c.name;
  }
}

TEST(ReadLine, EchoesAndErasesOnTheScreen) {
  type("ab\b\r");
  readLine(10);
  EXPECT_NE(echoed.find("ab\b \b"), std::string::npos);
  EXPECT_EQ(echoed.substr(echoed.size() - 2), "\r\n");
  EXPECT_EQ(screenState().row, 2);
}

TEST(ReadLine, TakesUtf8KeysAsTheirCp437Characters) {
  type("M\xc3\xbcller \xe2\x96\xa0\xe2\x82\xac\r", true);
  EXPECT_EQ(readLine(60), "M\x81ller \xfe?");
  EXPECT_NE(echoed.find("M\xc3\xbcller \xe2\x96\xa0?"), std::string::npos);
}

TEST(ReadLine, LineFeedAfterEnterIsNotAKey) {
  type("Y\r\nQ");
  readLine(1);
  EXPECT_EQ(readKey(), 'Q');
}

}  // namespace
}  // namespace hx
