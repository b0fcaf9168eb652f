// The caller's line on POSIX: a socket pair for the shared line tests, and a pipe's end of input.
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include "zodoor/console/line.h"
#include "zodoor/console/line_fixture.h"

namespace console::line {

namespace testing {

CallerSocket::CallerSocket() {
  int fds[2];
  EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  door_ = fds[0];
  caller_ = fds[1];
}

CallerSocket::~CallerSocket() {
  ::close(static_cast<int>(door_));
  hangUp();
}

void CallerSocket::send(const std::string& bytes) {
  ASSERT_EQ(::write(static_cast<int>(caller_), bytes.data(), bytes.size()),
            static_cast<ssize_t>(bytes.size()));
}

std::string CallerSocket::receive() {
  char buf[256];
  ssize_t n = ::read(static_cast<int>(caller_), buf, sizeof buf);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

void CallerSocket::hangUp() {
  if (caller_ >= 0) ::close(static_cast<int>(caller_));
  caller_ = -1;
}

int64_t cpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace testing

namespace {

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

TEST(PipeLine, OnlyASocketCarriesASocketLine) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  EXPECT_EQ(socketProblem(fds[0]), "is not a socket");
  ::close(fds[1]);
  ::close(fds[0]);
  EXPECT_EQ(socketProblem(fds[0]), "is not open");
  EXPECT_EQ(socketProblem(-1), "is not open");
  testing::CallerSocket pair;
  EXPECT_EQ(socketProblem(static_cast<int>(pair.doorEnd())), "");
}

}  // namespace
}  // namespace console::line
