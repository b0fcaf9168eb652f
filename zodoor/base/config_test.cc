// Tests of the ZODOOR.CFG readers and of the fatal error report they end in.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "tests/support/test_support.h"
#include "zodoor/base/config.h"
#include "zodoor/base/fatal.h"

namespace {

class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testsupport::makeScratchDir("config_test");
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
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
  std::filesystem::path old_;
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
  testsupport::setEnv("ZODOOR_NOW", "2026-03-04 05:06:07");
  testsupport::setEnv("ZODOOR_NO_PAUSE", "1");
  std::ofstream("DFRAME.ERR", std::ios::binary) << "earlier\r\n";
  // Where a death test runs in a new process of its own (Windows), that process runs the test
  // again up to here, with a scratch folder of its own: it reports in the first one.
  if (!std::getenv("CONFIG_TEST_DIR")) testsupport::setEnv("CONFIG_TEST_DIR", dir_.c_str());
  EXPECT_EXIT(
      {
        std::filesystem::current_path(std::getenv("CONFIG_TEST_DIR"));
        fatal::ReportError(53, 117);
      },
      ::testing::ExitedWithCode(1), "");
  testsupport::setEnv("CONFIG_TEST_DIR", nullptr);
  std::ifstream in("DFRAME.ERR", std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "earlier\r\nDoorFrame: ERROR #  53  in Line 117  ON 03-04-2026 AT 05:06:07\r\n");
  testsupport::setEnv("ZODOOR_NOW", nullptr);
  testsupport::setEnv("ZODOOR_NO_PAUSE", nullptr);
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
