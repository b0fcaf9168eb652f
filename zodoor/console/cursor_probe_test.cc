// Cursor reports and the probe character's verdict.
#include <gtest/gtest.h>

#include "zodoor/console/cursor_probe.h"

namespace console::probe {
namespace {

TEST(CursorProbe, ReadsReplies) {
  struct Case {
    const char* bytes;
    int row, col;  // 0, 0: no reply
  } cases[] = {
      {"\x1b[1;33R", 1, 33},
      {"\x1b[25;80R", 25, 80},
      {"y\x1b[3;1R", 3, 1},  // a key typed ahead of the reply
      {"\x1b[12R", 0, 0},
      {"\x1b[;5R", 0, 0},
      {"\x1b[0;5R", 0, 0},
      {"\x1b[3;5", 0, 0},
      {"\x1b[3;5Rx", 0, 0},
      {"\x1b[3;-5R", 0, 0},
      {"3;5R", 0, 0},
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::optional<CursorPosition> got = parseReply(c.bytes);
    ASSERT_EQ(got.has_value(), c.row != 0);
    if (!got) continue;
    EXPECT_EQ(got->row, c.row);
    EXPECT_EQ(got->col, c.col);
  }
}

TEST(CursorProbe, OneColumnIsUtf8AndAnythingElseCp437) {
  using P = std::optional<CursorPosition>;
  struct Case {
    const char* what;
    P before, after;
    Charset charset;
    int columnsDrawn;
  } cases[] = {
      {"one column", P({1, 33}), P({1, 34}), Charset::Utf8, 1},
      {"two columns", P({1, 33}), P({1, 35}), Charset::Cp437, 2},
      {"no reply to the probe", P({1, 33}), std::nullopt, Charset::Cp437, 2},
      {"no position before it", std::nullopt, P({1, 34}), Charset::Cp437, 2},
      {"did not move", P({5, 80}), P({5, 80}), Charset::Cp437, 2},
      {"wrapped to the next row", P({5, 80}), P({6, 1}), Charset::Cp437, 2},
      {"moved back", P({5, 10}), P({5, 9}), Charset::Cp437, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Finding got = judge(c.before, c.after);
    EXPECT_EQ(got.charset, c.charset);
    EXPECT_EQ(got.columnsDrawn, c.columnsDrawn);
  }
}

// A reply that never ends (digits after ESC [ at line speed) holds no more than a reply's room;
// one after a flood of typed keys still reads whole.
TEST(CursorProbe, ARepliesBytesAreBounded) {
  std::string bytes;
  for (char b : std::string("\x1b[")) addReplyByte(bytes, b);
  for (int i = 0; i < 1000000; ++i) addReplyByte(bytes, '7');
  EXPECT_EQ(bytes.size(), kMaxReplyBytes);
  bytes.clear();
  for (int i = 0; i < 1000; ++i) addReplyByte(bytes, 'k');
  for (char b : std::string("\x1b[9999;9999R")) addReplyByte(bytes, b);
  std::optional<CursorPosition> at = parseReply(bytes);
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(at->row, 9999);
  EXPECT_EQ(at->col, 9999);
}

}  // namespace
}  // namespace console::probe
