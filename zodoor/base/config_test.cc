// Tests of the ZODOOR.CFG readers and of the fatal error report they end in.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>
#include <unistd.h>

#include "zodoor/base/config.h"
#include "zodoor/base/fatal.h"

namespace {

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/config_testXXXXXX";
    dir_ = mkdtemp(pattern);
    old_ = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(dir_.c_str()), 0);
  }
  void TearDown() override {
    ASSERT_EQ(chdir(old_), 0);
    free(old_);
    std::system(("rm -rf " + dir_).c_str());
  }
  void writeConfig(int lines, const std::string& name = "ZODOOR.CFG") {
    const char* values[] = {"",        "",       "",      "",      "",
                            "",        "",       "",      "C:\\DOOR", "C:\\ZOR\\GAME",
                            "C:\\ZOR", "12.5 agents", " 1 0 ", "abc", "-2",
                            "1e2",     "3.25",   ".5",    "7",     " 960"};
    std::ofstream out(name, std::ios::binary);
    for (int i = 0; i < lines; ++i) out << values[i] << "\r\n";
  }
  static int failure(void (*read)()) {
    try {
      read();
    } catch (const fatal::Error& e) {
      return e.code;
    }
    return 0;
  }
  std::string dir_;
  char* old_ = nullptr;
};

TEST_F(ConfigTest, ReadsAllTwentyLines) {
  writeConfig(20);
  config::Config c = config::readAll();
  EXPECT_EQ(c.doorDir, "C:\\DOOR");
  EXPECT_EQ(c.gameDir, "C:\\ZOR\\GAME");
  EXPECT_EQ(c.gameDataDir, "C:\\ZOR");
  EXPECT_FLOAT_EQ(c.units.agent, 12.5f);    // a word after the number is ignored
  EXPECT_FLOAT_EQ(c.units.region, 10.0f);   // blanks inside are ignored
  EXPECT_FLOAT_EQ(c.units.carrier, 0.0f);   // letters only read as 0
  EXPECT_FLOAT_EQ(c.units.tank, -2.0f);
  EXPECT_FLOAT_EQ(c.units.missileBase, 100.0f);
  EXPECT_FLOAT_EQ(c.units.jet, 3.25f);
  EXPECT_FLOAT_EQ(c.units.trooper, 0.5f);
  EXPECT_FLOAT_EQ(c.units.commander, 7.0f);
  EXPECT_EQ(c.version, " 960");  // kept as written
}

TEST_F(ConfigTest, TenLinesServeTheBulletinsButNotTheFullReaders) {
  writeConfig(10);
  EXPECT_EQ(config::readDirectories().gameDir, "C:\\ZOR\\GAME");
  EXPECT_EQ(config::readLines(9).size(), 9u);
  EXPECT_EQ(failure([] { config::readAll(); }), fatal::kInputPastEnd);
}

TEST_F(ConfigTest, MissingFileIsFileNotFound) {
  EXPECT_EQ(failure([] { config::readLines(9); }), fatal::kFileNotFound);
}

TEST_F(ConfigTest, FoundInAnyLetterCase) {
  writeConfig(20, "zodoor.cfg");
  EXPECT_EQ(config::readAll().version, " 960");
}

TEST_F(ConfigTest, FatalReportAppendsOneLineToDframeErr) {
  setenv("ZODOOR_NOW", "2026-03-04 05:06:07", 1);
  setenv("ZODOOR_NO_PAUSE", "1", 1);
  std::ofstream("DFRAME.ERR", std::ios::binary) << "earlier\r\n";
  EXPECT_EXIT(fatal::ReportError(53, 117), ::testing::ExitedWithCode(1), "");
  std::ifstream in("DFRAME.ERR", std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "earlier\r\nDoorFrame: ERROR #  53  in Line 117  ON 03-04-2026 AT 05:06:07\r\n");
  unsetenv("ZODOOR_NOW");
  unsetenv("ZODOOR_NO_PAUSE");
}

TEST(FatalTest, MessagesAndErrnoCodes) {
  EXPECT_EQ(fatal::message(53), "File not found");
  EXPECT_EQ(fatal::message(62), "Input Past End");
  EXPECT_EQ(fatal::message(75), "Path/File access error");
  EXPECT_EQ(fatal::message(99), "Undefined error");
  EXPECT_EQ(fatal::codeForErrno(ENOENT), 53);
  EXPECT_EQ(fatal::codeForErrno(ENOSPC), 61);
  EXPECT_EQ(fatal::codeForErrno(EACCES), 70);
  EXPECT_EQ(fatal::codeForErrno(EIO), 57);
}

}  // namespace
