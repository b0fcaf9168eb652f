// Report files on Windows: the LockFileEx lock keeps appends of writers at the same time apart
// and, being past the file's end, never keeps a visit from reading the report meanwhile.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/door/report_files.h"
#include "zodoor/door/report_files_host.h"
#include "zodoor/door/report_fixture.h"

namespace {

using reportfixture::kAlpha;
using reportfixture::ReportFiles;

// Windows locks belong to the handle, so writers on threads of one process contend as writer
// processes do.
TEST_F(ReportFiles, BlocksOfWritersOnThreadsNeverInterleave) {
  constexpr int kWriters = 4;
  constexpr int kBlocks = 40;
  std::atomic<int> failures{0};
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([w, &failures] {
      std::string name = "WRITER" + std::to_string(w);
      for (int b = 0; b < kBlocks; ++b)
        if (!report::appendPlanetBlock(name, kAlpha)) ++failures;
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  reportfixture::expectWholeBlocks(kWriters, kBlocks);
}

TEST_F(ReportFiles, HeldLockLetsReadersReadAndMakesTheNextAppendWait) {
  ASSERT_TRUE(report::appendLines("PLANREP.ANS", {"first"}));
  report::host::OpenFile held;
  ASSERT_TRUE(report::host::openLocked("PLANREP.ANS", held));
  EXPECT_EQ(dos::readFile("PLANREP.ANS", 1024), "first\r\n");
  std::atomic<bool> appended{false};
  std::thread next([&appended] { appended = report::appendLines("PLANREP.ANS", {"second"}); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(appended);
  report::host::closeFile(held);
  next.join();
  EXPECT_TRUE(appended);
  EXPECT_EQ(dos::readFile("PLANREP.ANS", 1024), "first\r\nsecond\r\n");
}

}  // namespace
