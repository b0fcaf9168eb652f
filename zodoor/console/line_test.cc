// The caller's line over real descriptors: a socket pair with telnet, and a pipe's end of input.
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "zodoor/console/line.h"

namespace door::line {
namespace {

using namespace std::string_literals;

// CPU time of this process in milliseconds, to see that a wait does not spin.
int64_t cpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

struct SocketLine : ::testing::Test {
  void SetUp() override {
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    port = open({fds[0], fds[0], true, 2000});
  }
  void TearDown() override {
    ::close(fds[0]);
    if (fds[1] >= 0) ::close(fds[1]);
  }
  void callerSends(const std::string& bytes) {
    ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::string callerReceives() {
    char buf[256];
    ssize_t n = ::read(fds[1], buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
  }
  int fds[2] = {-1, -1};
  Port port;
};

TEST_F(SocketLine, KeysWithoutTelnetCommands) {
  callerSends("\xff\xfd\x01" "a\xff\xfa\x18\x00xterm\xff\xf0" "b\xff\xff"s);
  std::string keys;
  for (int b; (b = port.readByte(100)) >= 0;) keys += static_cast<char>(b);
  EXPECT_EQ(keys, "ab\xff");
}

TEST_F(SocketLine, OutputDoublesIac) {
  EXPECT_TRUE(port.send("\xb0\xff!"));
  EXPECT_EQ(callerReceives(), "\xb0\xff\xff!");
}

TEST_F(SocketLine, WaitsBlockWithoutSpinning) {
  // A stream of telnet commands alone is no key: the wait goes on to its time-out.
  callerSends("\xff\xfb\x03\xff\xfb\x01");
  int64_t cpu = cpuMs();
  int64_t start = port.nowMs();
  EXPECT_EQ(port.readByte(300), kReadTimeout);
  port.sleepMs(200);
  EXPECT_GE(port.nowMs() - start, 500);
  EXPECT_LT(cpuMs() - cpu, 100);  // blocked, not spinning
}

TEST_F(SocketLine, HangUpIsReportedAtOnce) {
  callerSends("k");
  ::close(fds[1]);
  fds[1] = -1;
  int64_t start = port.nowMs();
  port.sleepMs(5000);  // ends early: the line is gone
  EXPECT_LT(port.nowMs() - start, 4000);
  EXPECT_EQ(port.readByte(5000), 'k');  // keys typed before the hang-up still count
  EXPECT_EQ(port.readByte(5000), kReadHangup);
  EXPECT_TRUE(gone());
  EXPECT_FALSE(port.send("x"));
}

TEST(PipeLine, EndOfInputAndDiscard) {
  int in[2];
  ASSERT_EQ(pipe(in), 0);
  Port port = open({in[0], STDOUT_FILENO, false, 2000});
  ASSERT_EQ(::write(in[1], "typed ahead", 11), 11);
  port.discardInput();
  EXPECT_EQ(port.readByte(50), kReadTimeout);
  ASSERT_EQ(::write(in[1], "\xff", 1), 1);  // no telnet on standard input
  EXPECT_EQ(port.readByte(50), 0xff);
  ::close(in[1]);
  EXPECT_EQ(port.readByte(-1), kReadHangup);
  ::close(in[0]);
}

}  // namespace
}  // namespace door::line
