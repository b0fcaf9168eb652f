// Telnet commands stripped from the caller's bytes, also when split between reads.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "zodoor/console/telnet.h"

namespace console::telnet {
namespace {

using namespace std::string_literals;

struct Case {
  const char* label;
  std::vector<std::string> reads;
  std::string keys;
};

TEST(Telnet, StripsCommands) {
  const Case cases[] = {
      {"plain bytes", {"abc\r\n"}, "abc\r\n"},
      {"negotiation", {"a\xff\xfb\x01" "b\xff\xfd\x03" "c"}, "abc"},
      {"two-byte commands", {"\xff\xf1x\xff\xf9y"}, "xy"},
      {"escaped IAC", {"\xff\xffz"}, "\xffz"},
      {"subnegotiation with an escaped IAC inside",
       {"q\xff\xfa\x18\x00xterm\xff\xff\xff\xf0w"s}, "qw"},
      {"split inside every state",
       {"a\xff", "\xfb", "\x01" "b\xff", "\xfa\x1f\x00"s, "\x50\xff", "\xf0" "c\xff", "\xff"},
       "abc\xff"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Filter filter;
    std::string out;
    for (const std::string& r : c.reads) strip(filter, r, out);
    EXPECT_EQ(out, c.keys);
  }
}

TEST(Telnet, DoublesIacOnOutput) {
  EXPECT_EQ(escape("a\xff" "b\xff\xff"), "a\xff\xff" "b\xff\xff\xff\xff");
  EXPECT_EQ(escape("\x1b[2J"), "\x1b[2J");
}

}  // namespace
}  // namespace console::telnet
