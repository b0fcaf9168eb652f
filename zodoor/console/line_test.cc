// The caller's line over a real socket: telnet commands out, 0xFF doubled, waits that block
// without spinning, and a hang-up.
#include <gtest/gtest.h>
#include <string>

#include "zodoor/console/line.h"
#include "zodoor/console/line_fixture.h"

namespace console::line {
namespace {

using namespace std::string_literals;
using testing::cpuMs;

struct SocketLine : ::testing::Test {
  void SetUp() override { port = open({caller.doorEnd(), caller.doorEnd(), true, 2000}); }
  testing::CallerSocket caller;
  Port port;
};

TEST_F(SocketLine, KeysWithoutTelnetCommands) {
  caller.send("\xff\xfd\x01" "a\xff\xfa\x18\x00xterm\xff\xf0" "b\xff\xff"s);
  std::string keys;
  for (int b; (b = port.readByte(100)) >= 0;) keys += static_cast<char>(b);
  EXPECT_EQ(keys, "ab\xff");
}

TEST_F(SocketLine, OutputDoublesIac) {
  EXPECT_TRUE(port.send("\xb0\xff!"));
  EXPECT_EQ(caller.receive(), "\xb0\xff\xff!");
}

TEST_F(SocketLine, WaitsBlockWithoutSpinning) {
  // A stream of telnet commands alone is no key: the wait goes on to its time-out.
  caller.send("\xff\xfb\x03\xff\xfb\x01");
  int64_t cpu = cpuMs();
  int64_t start = port.nowMs();
  EXPECT_EQ(port.readByte(300), kReadTimeout);
  port.sleepMs(200);
  EXPECT_GE(port.nowMs() - start, 500);
  EXPECT_LT(cpuMs() - cpu, 100);  // blocked, not spinning
  // A wait that timed out loses nothing that comes after it.
  caller.send("z");
  EXPECT_EQ(port.readByte(2000), 'z');
}

TEST_F(SocketLine, AStreamOfTelnetCommandsEndsAWaitAtItsTime) {
  // More No Operations than one read takes, then a key: a wait that is over ends with the first
  // read instead of going on for as long as commands keep coming.
  std::string nops;
  for (int i = 0; i < 8192; ++i) nops += "\xff\xf1";
  caller.send(nops + "z");
  EXPECT_EQ(port.readByte(0), kReadTimeout);
  EXPECT_EQ(port.readByte(2000), 'z');
}

TEST_F(SocketLine, HangUpIsReportedAtOnce) {
  caller.send("k");
  caller.hangUp();
  int64_t start = port.nowMs();
  port.sleepMs(5000);  // ends early: the line is gone
  EXPECT_LT(port.nowMs() - start, 4000);
  EXPECT_EQ(port.readByte(5000), 'k');  // keys typed before the hang-up still count
  EXPECT_EQ(port.readByte(5000), kReadHangup);
  EXPECT_TRUE(gone());
  EXPECT_FALSE(port.send("x"));
}

}  // namespace
}  // namespace console::line
