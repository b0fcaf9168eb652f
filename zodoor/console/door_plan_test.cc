// Working out a visit from the command tail and the setup and drop files on disk.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

#include "zodoor/console/door_plan.h"
#include "zodoor/console/dropfile.h"
#include "tests/support/test_support.h"

namespace console::kit {
namespace {

namespace fs = std::filesystem;

class DoorPlan : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::makeScratchDir("doorplan");
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string write(const std::string& name, const std::string& bytes) {
    fs::create_directories(fs::path(dir + "/" + name).parent_path());
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    return dir + "/" + name;
  }
  std::string dir;
};

const char kDoor32[] = "2\r\n6\r\n38400\r\nMystic 1.12\r\n1\r\nJohn Doe\r\nJD\r\n20\r\n45\r\n1\r\n3\r\n";

TEST_F(DoorPlan, SetupFileNamesTheDropFile) {
  write("node3/DOOR32.SYS", kDoor32);
  // Written DOS style and in the wrong case: both are found.
  std::string setup = write("ZODOOR.DEF", dir + "\\NODE3\\door32.sys\r\nPlanet X\r\nSam\r\nSysop\r\n");
  Plan plan = planVisit(setup + " -MAXTIME 30");
  ASSERT_EQ(plan.refusal, "");
  EXPECT_FALSE(plan.local);
  EXPECT_EQ(plan.bbsName, "Planet X");
  EXPECT_EQ(plan.callerName, "John Doe");
  EXPECT_EQ(plan.node, 3);
  EXPECT_EQ(plan.socket, 6);
  EXPECT_EQ(plan.secondsLeft, 30 * 60);
  EXPECT_EQ(plan.graphics, dropfile::Graphics::Ansi);
}

TEST_F(DoorPlan, DropFileNamedDirectlyAndOptionsOverIt) {
  std::string drop = write("door32.sys", kDoor32);
  Plan plan = planVisit(drop + " -N 7 -SOCKET 0 -MAXTIME 90 /CP437UTF8");
  ASSERT_EQ(plan.refusal, "");
  EXPECT_EQ(plan.bbsName, "Mystic 1.12");
  EXPECT_EQ(plan.node, 7);
  EXPECT_EQ(plan.socket, 0);
  EXPECT_EQ(plan.secondsLeft, 45 * 60);
  EXPECT_EQ(plan.charset, Charset::Utf8);

  write("DOOR.SYS", "COM0:\r\n");
  EXPECT_EQ(planVisit("-D " + dir + "/door.sys").callerName, "");
  EXPECT_EQ(planVisit("-D " + dir + "/door.sys").refusal, "");
}

TEST_F(DoorPlan, ConnectBackStandsInForTheDropFilesSocket) {
  std::string drop = write("door32.sys", kDoor32);
  Plan plan = planVisit(drop + " -N 1 -CONNECT 40113");
  ASSERT_EQ(plan.refusal, "");
  ASSERT_TRUE(plan.connect.has_value());
  EXPECT_EQ(plan.connect->host, "127.0.0.1");
  EXPECT_EQ(plan.connect->port, 40113);
  EXPECT_EQ(plan.socket, -1);
  EXPECT_EQ(plan.callerName, "John Doe");

  Plan raw = planVisit(drop + " -RAW");
  EXPECT_FALSE(raw.connect.has_value());
  EXPECT_EQ(raw.socket, 6);
  EXPECT_TRUE(raw.rawSocket);
  EXPECT_FALSE(planVisit(drop).rawSocket);

  EXPECT_EQ(planVisit(drop + " -CONNECT 99999").refusal,
            "Bad -CONNECT address 99999 (port, host:port, [v6]:port or a socket path)");
  EXPECT_EQ(planVisit("LOCAL -CONNECT 99999").refusal, "");
}

// A drop file without a node of its own: the host's folder for the node, a DORINFOn.DEF's
// name, else a warning that node 1's files are used. -N and the file's own line come first.
TEST_F(DoorPlan, NodeFromTheOptionTheFileTheFolderOrTheName) {
  const std::string chain = "1\r\ntester\r\nTest Caller\r\n";
  write("tmp/3/chain.txt", chain);
  write("tmp/3/dorinfo1.def", "Board\r\n");
  write("e/4/temp/door32.sys", "0\n4\n38400\nWWIV 5.9.0\n1\nTest Caller\nTESTER\n");
  write("node6/door32.sys", kDoor32);
  write("bbs/chain.txt", chain);
  write("bbs/DORINFO2.DEF", "Board\r\n");
  struct Case {
    std::string tail;
    int node;
  } cases[] = {
      {dir + "/tmp/3/chain.txt", 3},     {dir + "/tmp/3/dorinfo1.def", 3},
      {dir + "/e/4/temp/door32.sys", 4}, {dir + "/node6/door32.sys", 3},
      {dir + "/bbs/DORINFO2.DEF", 2},    {dir + "/tmp/3/chain.txt -N 5", 5},
      {dir + "/bbs/chain.txt", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    Plan plan = planVisit(c.tail);
    ASSERT_EQ(plan.refusal, "");
    EXPECT_EQ(plan.node, c.node);
    EXPECT_EQ(plan.warnings.size(), c.node == 0 ? 1u : 0u);
  }
  EXPECT_EQ(planVisit(dir + "/bbs/chain.txt").warnings.at(0),
            "The node is unknown (" + dir +
                "/bbs/chain.txt names none and -N is not given): node 1's report files are used");
  EXPECT_TRUE(planVisit("LOCAL").warnings.empty());
}

TEST_F(DoorPlan, UsersSysIsReadThroughPcboardSys) {
  std::string record(128, ' ');
  record.replace(15, 8, "ANN LEE ");
  record[57] = 'N';
  write("PCBOARD.SYS", record);
  std::string setup = write("ZODOOR.DEF", dir + "/USERS.SYS\r\nBoard\r\n");
  Plan plan = planVisit(setup);
  ASSERT_EQ(plan.refusal, "");
  EXPECT_EQ(plan.callerName, "ANN LEE");
  EXPECT_EQ(plan.graphics, dropfile::Graphics::Plain);
}

TEST_F(DoorPlan, LocalVisitNeedsNoFiles) {
  Plan plan = planVisit("local");
  EXPECT_EQ(plan.refusal, "");
  EXPECT_TRUE(plan.local);
  EXPECT_EQ(plan.secondsLeft, -1);
  EXPECT_EQ(plan.socket, -1);
  EXPECT_EQ(planVisit("/nowhere/ZODOOR.DEF -L -MAXTIME 5").secondsLeft, 300);
}

TEST_F(DoorPlan, ErrorsNameTheFile) {
  std::string empty = write("EMPTY.DEF", "");
  std::string odd = write("ODD.DEF", dir + "/NOTES.TXT\r\n");
  std::string lost = write("LOST.DEF", dir + "/node9/DOOR.SYS\r\n");
  struct Case {
    std::string tail;
    std::string errorStart;
  } cases[] = {
      {"", "No Configuration file has been specified!"},
      {"   ", "No Configuration file has been specified!"},
      {"-N 3 -MAXTIME 5", "No Configuration file has been specified!"},
      {dir + "/MISSING.DEF", "Cannot read the configuration file " + dir + "/MISSING.DEF: "},
      {empty, "The configuration file " + empty + " names no drop file"},
      {odd, "Unknown drop file " + dir + "/NOTES.TXT (" + dropfile::kindList() + ")"},
      {lost, "Cannot read the drop file " + dir + "/node9/DOOR.SYS: "},
      {"-D " + dir + "/DOOR.SYS", "Cannot read the drop file " + dir + "/DOOR.SYS: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(planVisit(c.tail).refusal.substr(0, c.errorStart.size()), c.errorStart);
  }
}

TEST(IdleMessage, WholeMinutesAndHundredths) {
  EXPECT_EQ(idleMessage(240), "Keyboard timeout after 4.0 minutes . . .");
  EXPECT_EQ(idleMessage(59), "Keyboard timeout after 5.0 minutes . . .");
  EXPECT_EQ(idleMessage(90), "Keyboard timeout after 1.50 minutes . . .");
}

}  // namespace
}  // namespace console::kit
