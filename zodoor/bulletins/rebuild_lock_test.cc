// The rebuild lock: a second rebuild in the door directory waits for the first, and visits go
// on reading ZODOOR.CFG meanwhile.
#include <atomic>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/bulletins/rebuild_lock.h"

namespace {

class RebuildLockTest : public testsupport::ScratchDirTest {};

TEST_F(RebuildLockTest, SecondRebuildWaitsAndReadersDoNot) {
  enter();
  std::ofstream("ZODOOR.CFG", std::ios::binary) << "line 1\r\n";
  std::optional<bulletins::RebuildLock> first;
  first.emplace();
  std::atomic<bool> secondHasIt{false};
  std::thread second([&secondHasIt] {
    bulletins::RebuildLock lock;
    secondHasIt = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(secondHasIt);
  EXPECT_EQ(dos::readFile("ZODOOR.CFG", 1024), "line 1\r\n");
  first.reset();
  second.join();
  EXPECT_TRUE(secondHasIt);
}

}  // namespace
