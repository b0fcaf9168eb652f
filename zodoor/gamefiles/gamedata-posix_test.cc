// Tests of the game's byte files read on POSIX: what stands in a file's place but is no file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/scratch_test.h"
#include "zodoor/gamefiles/gamedata.h"

namespace {

using GameDataFile = testsupport::ScratchDirTest;

// A FIFO in the place of SPY.ZO or PLANET.ZOR is read as a file that cannot be read, at once: its
// open would otherwise wait for a writer for ever, with the spy scan holding the rebuild lock.
// A device is no game file either.
TEST_F(GameDataFile, AFifoOrADeviceIsNotWaitedForNorRead) {
  const std::string fifo = dir_ + "/SPY.ZO";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::mutex m;
  std::condition_variable ended;
  bool done = false;
  std::optional<std::string> read;
  int error = 0;
  std::thread reader([&] {
    std::optional<std::string> got = gamedata::readRange(fifo, 0, 16);
    const int why = errno;
    std::lock_guard<std::mutex> lock(m);
    read = std::move(got);
    error = why;
    done = true;
    ended.notify_one();
  });
  bool waited;
  {
    std::unique_lock<std::mutex> lock(m);
    waited = !ended.wait_for(lock, std::chrono::seconds(5), [&] { return done; });
  }
  // A reader that waits is let go by a writer that comes and goes at once.
  if (waited) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
  reader.join();
  EXPECT_FALSE(waited) << "the open waited for a writer";
  EXPECT_FALSE(read.has_value());
  EXPECT_EQ(error, ENODEV);

  EXPECT_FALSE(gamedata::readRange("/dev/zero", 0, 16).has_value());
  const gamedata::ByteRange zeros = gamedata::readBytesAt(fifo, 0, 4);
  EXPECT_EQ(zeros.bytes, std::string(4, '\0'));
  EXPECT_FALSE(zeros.complete);
}

}  // namespace
