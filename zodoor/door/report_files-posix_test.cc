// Report files on POSIX: a block cut short by the file size limit is taken out again, and
// blocks of writer processes at the same time never interleave under the fcntl lock.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>

#include "zodoor/door/report_files.h"
#include "zodoor/door/report_fixture.h"

namespace {

namespace fs = std::filesystem;
using reportfixture::kAlpha;
using reportfixture::ReportFiles;
using reportfixture::slurp;
using reportfixture::spit;

// A block that meets the file size limit part-way (as on a full disk) is taken out again,
// including what its first line wrote over an end-of-text mark.
TEST_F(ReportFiles, BlockThatCannotBeWrittenWholeLeavesTheFileAsItWas) {
  const std::string cases[] = {"", "abc\r\n", "ab\x1a" "cd\x1a" "ef"};
  for (const std::string& before : cases) {
    if (before.empty()) {
      fs::remove("PLANREP.ANS");
    } else {
      spit("PLANREP.ANS", before);
    }
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Room for the first lines of the block only.
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{before.size() + 100, RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      bool appended = report::appendPlanetBlock("ALPHA CENTAURI", kAlpha);
      _exit(appended ? 1 : errno == EFBIG ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(slurp("PLANREP.ANS"), before);
  }
}

TEST_F(ReportFiles, BlocksOfTwoWritersAtOnceNeverInterleave) {
  constexpr int kWriters = 4;
  constexpr int kBlocks = 40;
  for (int w = 0; w < kWriters; ++w) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      std::string name = "WRITER" + std::to_string(w);
      for (int b = 0; b < kBlocks; ++b) {
        if (!report::appendPlanetBlock(name, kAlpha)) _exit(1);
      }
      _exit(0);
    }
  }
  for (int w = 0; w < kWriters; ++w) {
    int status = 0;
    wait(&status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  reportfixture::expectWholeBlocks(kWriters, kBlocks);
}

// A link put where a report file goes is refused, with the file named on standard error, and
// the file it names is left as it was; so is a FIFO, which is not waited for.
TEST_F(ReportFiles, LinkOrFifoInAReportFilesPlaceIsNotWritten) {
  spit("victim", "kept");
  ASSERT_EQ(symlink("victim", "PLANREP.ANS"), 0);
  ASSERT_EQ(mkfifo("MILREP.ANS", 0600), 0);
  ::testing::internal::CaptureStderr();
  errno = 0;
  EXPECT_FALSE(report::appendPlanetBlock("ALPHA CENTAURI", kAlpha));
  EXPECT_EQ(errno, ELOOP);
  EXPECT_FALSE(report::appendLines("MILREP.ANS", {"line"}));
  EXPECT_EQ(errno, ENODEV);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "PLANREP.ANS: it is a symbolic link, which the door does not write through\n"
            "MILREP.ANS: it is not a regular file\n");
  EXPECT_EQ(slurp("victim"), "kept");
}

}  // namespace
