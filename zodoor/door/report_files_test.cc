// Report files: block layouts against golden files, the end-of-text-mark rule, node names, locking.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "zodoor/console/door_state.h"
#include "zodoor/door/report_files.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string golden(const char* name) {
  const char* source = std::getenv("SOURCE_DIR");
  fs::path root = source ? fs::path(source) : fs::path(__FILE__).parent_path().parent_path();
  fs::path dir = root / "tests" / "fixtures" / "reports";
  std::string bytes = slurp(dir / name);
  EXPECT_FALSE(bytes.empty()) << "missing golden " << name;
  return bytes;
}

// Each test runs in a fresh directory of its own, as the door runs in its door directory.
class ReportFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/reportfiles.XXXXXX";
    dir_ = mkdtemp(pattern);
    old_ = fs::current_path();
    fs::current_path(dir_);
    door::state().node = 0;
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
    door::state().node = 0;
  }
  fs::path dir_, old_;
};

const report::PlanetFigures kAlpha{"1234", "98765", "4321", "1234.5", "77", "12"};

TEST_F(ReportFiles, FirstPlanetBlockCreatesTheFile) {
  ASSERT_TRUE(report::appendPlanetBlock("ALPHA CENTAURI", kAlpha));
  EXPECT_EQ(slurp("PLANREP.ANS"), golden("planet_block.golden"));
}

TEST_F(ReportFiles, BlocksFollowEachOtherInOrder) {
  ASSERT_TRUE(report::appendPlanetBlock("ALPHA CENTAURI", kAlpha));
  ASSERT_TRUE(report::appendPlanetBlock("ALPHA CENTAURI", kAlpha));
  std::string one = golden("planet_block.golden");
  EXPECT_EQ(slurp("PLANREP.ANS"), one + one);
}

TEST_F(ReportFiles, PlayerNotFoundHasEmptyPlanetAndPlaceholders) {
  const std::string stars(36, '*');
  ASSERT_TRUE(report::appendPlayerBlock("NOBODY", "", {stars, stars, stars, stars, stars}));
  EXPECT_EQ(slurp("PLAYREP.ANS"), golden("player_block_not_found.golden"));
}

TEST_F(ReportFiles, MilitaryLinesAreTrimmedAsWholes) {
  // The caller's texts stand padded; an empty last text loses the blank before it.
  report::MilitaryFigures figures{
      {"100         ", "250         ", "3           ", "12          ", "648          ",
       "154          "},
      {"80", "", "7", "1x", "84", "98"},
      "2.5",
      "2"};
  ASSERT_TRUE(report::appendMilitaryBlock(figures));
  EXPECT_EQ(slurp("MILREP.ANS"), golden("military_block.golden"));
}

TEST_F(ReportFiles, EndOfTextMarkInTheLast128BytesIsOverwritten) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const std::string filler(200, 'x');
  const Case cases[] = {
      {"mark at the end", "abc\x1a", "abcnew\r\n"},
      {"first of two marks", "ab\x1a" "cd\x1a" "ef", "abnew\r\nf"},
      {"mark too far back", "\x1a" + filler, "\x1a" + filler + "new\r\n"},
      {"mark just inside", "\x1a" + std::string(127, 'x'), "new\r\n" + std::string(123, 'x')},
      {"no mark", "abc", "abcnew\r\n"},
  };
  for (const Case& c : cases) {
    spit("FILE.ANS", c.before);
    ASSERT_TRUE(report::appendReportLine("FILE.ANS", "  new  ")) << c.what;
    EXPECT_EQ(slurp("FILE.ANS"), c.after) << c.what;
  }
}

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

TEST_F(ReportFiles, BlankLineIsCrLfAlone) {
  ASSERT_TRUE(report::appendReportBlank("FILE.ANS"));
  EXPECT_EQ(slurp("FILE.ANS"), "\r\n");
}

TEST(ReportFileNames, LocalAndNodeOneSharePlainNamesOtherNodesTheirOwn) {
  struct Case {
    report::Kind kind;
    int node;
    const char* name;
  };
  const Case cases[] = {
      {report::Kind::Military, 0, "MILREP.ANS"},  {report::Kind::Planet, 1, "PLANREP.ANS"},
      {report::Kind::Player, 1, "PLAYREP.ANS"},   {report::Kind::Military, 2, "MILREP2.ANS"},
      {report::Kind::Planet, 12, "PLANREP12.ANS"}, {report::Kind::Player, 255, "PLAYREP255.ANS"},
  };
  for (const Case& c : cases) EXPECT_EQ(report::fileName(c.kind, c.node), c.name);
}

TEST_F(ReportFiles, LeavingDeletesOnlyThisNodesFiles) {
  door::state().node = 3;
  ASSERT_TRUE(report::appendPlanetBlock("A", kAlpha));
  door::state().node = 1;
  ASSERT_TRUE(report::appendPlanetBlock("A", kAlpha));
  door::state().node = 3;
  report::deleteVisitReports();
  EXPECT_FALSE(fs::exists("PLANREP3.ANS"));
  EXPECT_TRUE(fs::exists("PLANREP.ANS"));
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
  // Every block must stand whole: its name line is followed by the rest of its own block.
  std::string all = slurp("PLANREP.ANS");
  std::string one = golden("planet_block.golden");
  size_t at = 0;
  int blocks = 0;
  while (at < all.size()) {
    size_t nameAt = all.find("WRITER", at);
    ASSERT_NE(nameAt, std::string::npos);
    std::string name = all.substr(nameAt, 7);
    std::string expected = one;
    expected.replace(expected.find("ALPHA CENTAURI"), 14, name);
    ASSERT_EQ(all.compare(at, expected.size(), expected), 0) << "block " << blocks;
    at += expected.size();
    ++blocks;
  }
  EXPECT_EQ(blocks, kWriters * kBlocks);
}

}  // namespace
