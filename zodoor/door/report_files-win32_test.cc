// Report files on Windows: the LockFileEx lock keeps appends of writers at the same time apart
// and, being past the file's end, never keeps a visit from reading the report meanwhile.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cerrno>
#include <chrono>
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

// A link (a reparse point) where a report file or DFRAME.ERR goes is refused, and the file it
// names is left as it was; where links cannot be made here, there is nothing to see.
TEST_F(ReportFiles, LinkInAReportFilesPlaceIsNotWrittenThrough) {
  reportfixture::spit("victim", "kept");
  if (!CreateSymbolicLinkA("PLANREP.ANS", "victim", 0) &&
      !CreateSymbolicLinkA("PLANREP.ANS", "victim", 2 /* unprivileged create */))
    GTEST_SKIP() << "no symbolic links here (" << GetLastError() << ")";
  DWORD attributes = GetFileAttributesA("PLANREP.ANS");
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    GTEST_SKIP() << "a link made here is no reparse point";
  errno = 0;
  EXPECT_FALSE(report::appendPlanetBlock("ALPHA CENTAURI", kAlpha));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_FALSE(dos::append("PLANREP.ANS", "x"));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_EQ(reportfixture::slurp("victim"), "kept");
}

}  // namespace
