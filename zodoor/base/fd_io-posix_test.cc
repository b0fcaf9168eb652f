// Whole reads and writes on POSIX descriptors: pieces, the end of input, failures and signals.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "zodoor/base/fd_io.h"

namespace {

struct Pipe {
  Pipe() { EXPECT_EQ(pipe(fds), 0); }
  ~Pipe() {
    closeWriter();
    ::close(fds[0]);
  }
  void closeWriter() {
    if (fds[1] >= 0) ::close(fds[1]);
    fds[1] = -1;
  }
  int reader() const { return fds[0]; }
  int writer() const { return fds[1]; }
  int fds[2] = {-1, -1};
};

TEST(FdIoTest, ReadFullStopsAtTheEndOfInput) {
  Pipe p;
  ASSERT_TRUE(fdio::writeAll(p.writer(), "abc"));
  p.closeWriter();
  std::string buffer(8, '.');
  EXPECT_EQ(fdio::readFull(p.reader(), buffer), 3u);
  EXPECT_EQ(buffer, "abc.....");
  EXPECT_EQ(fdio::readFull(p.reader(), buffer), 0u);
}

TEST(FdIoTest, FailuresReturnWithErrno) {
  std::string buffer(4, '\0');
  errno = 0;
  EXPECT_EQ(fdio::readFull(-1, buffer), std::nullopt);
  EXPECT_EQ(errno, EBADF);
  errno = 0;
  EXPECT_FALSE(fdio::writeAll(-1, "x"));
  EXPECT_EQ(errno, EBADF);
  Pipe p;
  EXPECT_EQ(fdio::readFullAt(p.reader(), buffer, 0), std::nullopt);  // a pipe has no offsets
  EXPECT_EQ(errno, ESPIPE);
}

TEST(FdIoTest, AtAnOffsetTheFilePositionStays) {
  char name[] = "/tmp/fd_io_testXXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  unlink(name);
  ASSERT_TRUE(fdio::writeAll(fd, "0123456789"));
  ASSERT_TRUE(fdio::writeAllAt(fd, "ab", 2));
  std::string buffer(4, '\0');
  EXPECT_EQ(fdio::readFullAt(fd, buffer, 1), 4u);
  EXPECT_EQ(buffer, "1ab4");
  EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 10);
  ::close(fd);
}

// A signal whose handler does not restart calls interrupts a read that waits on an empty pipe;
// the read goes on and still gets every byte.
TEST(FdIoTest, ASignalDoesNotCutAReadShort) {
  static std::atomic<int> handled{0};
  struct sigaction action {};
  action.sa_handler = [](int) { handled.fetch_add(1); };
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART
  struct sigaction old {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &old), 0);

  Pipe p;
  std::string buffer(8, '\0');
  // -2 while the read goes on; then the count, or -1 for a failure.
  std::atomic<int64_t> got{-2};
  std::thread reader([&] {
    std::optional<size_t> n = fdio::readFull(p.reader(), buffer);
    got = n ? static_cast<int64_t>(*n) : -1;
  });
  for (const char* piece : {"abcd", "efgh"}) {
    // A few signals, each after a pause in which the reader is back waiting for this piece.
    int before = handled.load();
    for (int sent = 0; got.load() == -2 && (sent < 3 || handled.load() == before); ++sent) {
      usleep(10000);
      pthread_kill(reader.native_handle(), SIGUSR1);
    }
    if (got.load() != -2) break;  // the read has ended before its time
    EXPECT_TRUE(fdio::writeAll(p.writer(), piece));
  }
  p.closeWriter();  // a reader still waiting ends at the end of input
  reader.join();
  sigaction(SIGUSR1, &old, nullptr);
  EXPECT_EQ(got.load(), 8);
  EXPECT_EQ(buffer, "abcdefgh");
}

}  // namespace
