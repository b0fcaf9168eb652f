// Drop files read from small literal fixtures, the odd forms that BBS packages write included.
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "zodoor/console/dropfile.h"

namespace console::dropfile {
namespace {

// A text file of count lines ended by eol; the lines in values hold those texts, the rest "x".
std::string fileOf(size_t count, const std::map<size_t, std::string>& values,
                   const std::string& eol = "\r\n") {
  std::string out;
  for (size_t n = 1; n <= count; ++n) {
    auto it = values.find(n);
    out += (it == values.end() ? "x" : it->second) + eol;
  }
  return out;
}

// A PCBOARD.SYS record: full name at 15, first name at 42, graphics flag at 57.
std::string pcboardRecord(const std::string& name, char graphics) {
  std::string rec(128, ' ');
  rec.replace(0, 2, "-1");
  rec.replace(15, name.size(), name);
  rec.replace(42, 4, "JOHN");
  rec[57] = graphics;
  return rec;
}

struct Case {
  const char* label;
  const char* path;
  std::string bytes;
  std::string caller;
  std::string bbs;
  std::string sysop;
  int node;
  int64_t seconds;
  Graphics graphics;
  int socket;
};

const Graphics A = Graphics::Ansi, P = Graphics::Plain, U = Graphics::Unknown;

// One case or more of every kind the door reads; the tests below take the kinds from here.
std::span<const Case> kindCases() {
  static const Case cases[] = {
      {"DOOR.SYS", "/bbs/node3/DOOR.SYS",
       fileOf(52, {{1, "COM0:"},
                   {4, "3"},
                   {10, "John Doe"},
                   {18, "3540"},
                   {19, "59"},
                   {20, "GR"},
                   {35, "Sam Sysop"},
                   {36, "Johnny"}}),
       "John Doe", "", "Sam Sysop", 3, 59 * 60, A, -1},
      {"door.sys of an old writer: LF only, 31 lines, placeholder time, no graphics", "door.sys",
       fileOf(31, {{4, "1"}, {10, "Ann Lee"}, {18, "1962000"}, {19, "32700"}, {20, "NG"}}, "\n"),
       "Ann Lee", "", "", 1, -1, P, -1},
      {"DOOR.SYS with RIP graphics and only seconds left", "Door.Sys",
       fileOf(36, {{10, "Bo"}, {18, "600"}, {19, "junk"}, {20, "RIP"}}), "Bo", "", "x", 0, 600, A,
       -1},
      {"DOOR32.SYS telnet socket", "door32.sys",
       fileOf(11, {{1, "2"},
                   {2, "5"},
                   {4, "Mystic BBS 1.12"},
                   {6, "John Doe"},
                   {7, "JD"},
                   {9, "45"},
                   {10, "1"},
                   {11, "2"}}),
       "John Doe", "Mystic BBS 1.12", "", 2, 45 * 60, A, 5},
      {"DOOR32.SYS local type, seconds where minutes belong, ASCII", "DOOR32.SYS",
       fileOf(11, {{1, "0"}, {2, "0"}, {6, ""}, {7, "Alias"}, {9, "5400"}, {10, "0"}, {11, "1"}},
              "\n"),
       "Alias", "x", "", 1, -1, P, -1},
      {"DOOR32.SYS telnet socket of a Windows BBS, a handle value above 16 bits", "door32.sys",
       fileOf(11, {{1, "2"}, {2, "1048580"}, {6, "Ann"}, {9, "20"}, {10, "1"}, {11, "3"}}), "Ann",
       "x", "", 3, 20 * 60, A, 1048580},
      {"DOOR32.SYS telnet with a handle beyond any descriptor", "door32.sys",
       fileOf(11, {{1, "2"}, {2, "2147483648"}, {6, "Ann"}, {9, "20"}, {10, "1"}, {11, "3"}}),
       "Ann", "x", "", 3, 20 * 60, A, -1},
      {"DOOR32.SYS telnet without a handle, Avatar", "DOOR32.SYS",
       fileOf(11, {{1, "2"}, {2, "-1"}, {9, "30"}, {10, "2"}, {11, "9"}}), "x", "x", "", 9, 30 * 60,
       A, -1},
      {"DORINFO2.DEF", "DORINFO2.DEF",
       fileOf(13, {{1, "Planet X BBS"},
                   {2, "SAM"},
                   {3, "SYSOP"},
                   {4, "COM1"},
                   {7, "JOHN"},
                   {8, "DOE"},
                   {10, "2"},
                   {12, "30"},
                   {13, "-1"}}),
       "JOHN DOE", "Planet X BBS", "SAM SYSOP", 0, 30 * 60, A, -1},
      {"dorinfo1.def, sysop's whole name on line 2, short file", "dorinfo1.def",
       fileOf(12,
              {{1, "Board"}, {2, "Sam Sysop"}, {3, ""}, {7, "ANN"}, {8, ""}, {10, "0"}, {12, "15"}},
              "\n"),
       "ANN", "Board", "Sam Sysop", 0, 15 * 60, P, -1},
      {"CHAIN.TXT with fractional seconds", "CHAIN.TXT",
       fileOf(32, {{2, "JD"},
                   {3, "John Doe"},
                   {14, "1"},
                   {16, "2225.78"},
                   {22, "The Board"},
                   {23, "Sam"}}),
       "John Doe", "The Board", "Sam", 0, 2225, A, -1},
      {"CALLINFO.BBS", "callinfo.bbs",
       fileOf(35, {{1, "JOHN DOE"}, {5, "20"}, {6, "MONO"}, {35, "4"}}), "JOHN DOE", "", "", 4,
       20 * 60, P, -1},
      {"SFDOORS.DAT", "SFDOORS.DAT",
       fileOf(24, {{2, "JOHN DOE"}, {7, "15"}, {10, "TRUE"}, {24, "6"}}), "JOHN DOE", "", "", 6,
       15 * 60, A, -1},
      {"TRIBBS.SYS", "TRIBBS.SYS",
       fileOf(19, {{2, "John Doe"},
                   {6, "Y"},
                   {7, "50"},
                   {10, "01/02/70"},
                   {11, "7"},
                   {17, "Tri Board"},
                   {18, "Sam"}}),
       "John Doe", "Tri Board", "Sam", 7, 50 * 60, A, -1},
      {"TRIBBS.SYS without the birth date line", "TRIBBS.SYS",
       fileOf(18,
              {{2, "John Doe"}, {6, "N"}, {7, "50"}, {10, "7"}, {16, "Tri Board"}, {17, "Sam"}}),
       "John Doe", "Tri Board", "Sam", 7, 50 * 60, P, -1},
      {"USERINFO.DAT", "USERINFO.DAT",
       fileOf(18, {{1, "John Doe"}, {2, "LOCAL"}, {4, "N"}, {8, "25"}}), "John Doe", "", "", 0,
       25 * 60, P, -1},
      {"GTUSER.BBS", "GTUSER.BBS",
       fileOf(10, {{1, "A"}, {2, "JOHN"}, {3, "DOE"}, {6, "ASCII"}, {8, "10"}}), "JOHN DOE", "", "",
       0, 10 * 60, P, -1},
      {"PCBOARD.SYS", "PCBOARD.SYS", pcboardRecord("JOHN DOE", 'Y'), "JOHN DOE", "", "", 0, -1, A,
       -1},
      {"PCBOARD.SYS cut short before the graphics flag", "PCBOARD.SYS",
       pcboardRecord("JOHN DOE", 'Y').substr(0, 40), "JOHN DOE", "", "", 0, -1, U, -1},
      {"an empty DOOR.SYS", "DOOR.SYS", "", "", "", "", 0, -1, U, -1},
      {"nonsense times and nodes", "DOOR.SYS",
       fileOf(20, {{4, "-3"}, {10, "Cy"}, {18, "-60"}, {19, "-1"}, {20, "??"}}), "Cy", "", "", 0,
       -1, U, -1},
      // No kind says that 0 stands for no limit: a caller without time left has none.
      {"DOOR.SYS with no time left", "DOOR.SYS", fileOf(20, {{10, "Cy"}, {18, "0"}, {19, "0"}}),
       "Cy", "", "", 0, 0, U, -1},
      {"DOOR.SYS with no whole minute left, the seconds saying the rest", "DOOR.SYS",
       fileOf(20, {{10, "Cy"}, {18, "45"}, {19, "0"}}), "Cy", "", "", 0, 45, U, -1},
      {"DOOR32.SYS with no time left", "DOOR32.SYS", fileOf(11, {{6, "Ann"}, {9, "0"}}), "Ann", "x",
       "", 0, 0, U, -1},
      {"CHAIN.TXT with no time left", "CHAIN.TXT", fileOf(32, {{3, "Jo"}, {16, "0"}}), "Jo", "x",
       "x", 0, 0, U, -1},
  };
  return cases;
}

TEST(DropFile, ReadsEachKind) {
  for (const Case& c : kindCases()) {
    SCOPED_TRACE(c.label);
    std::optional<Info> info = parse(c.path, c.bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->callerName, c.caller);
    EXPECT_EQ(info->bbsName, c.bbs);
    EXPECT_EQ(info->sysopName, c.sysop);
    EXPECT_EQ(info->node, c.node);
    EXPECT_EQ(info->secondsLeft, c.seconds);
    EXPECT_EQ(info->graphics, c.graphics);
    EXPECT_EQ(info->socket, c.socket);
  }
}

// Comm type 0 ("local") runs the caller on standard input/output; the handle beside it is kept
// apart from a telnet socket, for a host that leaves standard input/output empty.
TEST(DropFile, Door32CommType0KeepsItsHandleApart) {
  struct {
    const char* host;
    std::string bytes;
    int socket;
    int localHandle;
  } cases[] = {
      {"WWIV 5", "0\n4\n38400\nWWIV 5.9.0\n1\nTest Caller\nTESTER\n100\n5880\n1\n1\n", -1, 4},
      {"Envy",
       "0\r\n4\r\n38400\r\nEnvy 0.1-release\r\n1\r\nTest "
       "Caller\r\ntester\r\n25\r\n180\r\n1\r\n1\r\n",
       -1, 4},
      {"ENiGMA",
       "2\r\n-1\r\n115200\r\nZODOOR Test BBS\r\n1\r\nTest "
       "Caller\r\ntester\r\n100\r\n546\r\n1\r\n1\r\n",
       -1, -1},
      {"type 0 with no handle", "0\r\n-1\r\n", -1, -1},
      {"telnet", "2\r\n7\r\n", 7, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    std::optional<Info> info = parse("door32.sys", c.bytes);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->socket, c.socket);
    EXPECT_EQ(info->localHandle, c.localHandle);
  }
}

// The node of a drop file in the folder a host makes for each node, as the hosts in SYSOP.md
// lay them out; a folder that stands for no node gives none.
TEST(DropFile, NodeOfTheHostsFolder) {
  struct {
    const char* path;
    int node;
  } cases[] = {
      {"/enigma/drop/node3/DOOR.SYS", 3},
      {"/sbbs/node12/door.sys", 12},
      {"/mystic/temp2/door.sys", 2},
      {"/bbs/e/4/temp/door32.sys", 4},
      {"/bbs/tmp/5/door32.sys", 5},
      {"/bbs/temp/6/door.sys", 6},
      {"C:\\BBS\\NODE7\\DOOR32.SYS", 7},
      {"/opt/maximus/run/tmp/node01/Door.Sys", 1},
      {"node8//chain.txt", 8},
      {"/bbs/door.sys", 0},
      {"door.sys", 0},
      {"/bbs2/door.sys", 0},
      {"/bbs/node0/door.sys", 0},
      {"/bbs/nodes/door.sys", 0},
      {"/bbs/node70000/door.sys", 0},
      {"/bbs/3/node/x2/door.sys", 0},
      {"/bbs/temp/door.sys", 0},
      {"/srv/2024/bbs/door.sys", 0},
      {"/bbs/9/drop/door32.sys", 0},
      {"/bbs/e/4/TMP/door32.sys", 4},
  };
  for (const auto& c : cases) EXPECT_EQ(nodeOfFolder(c.path), c.node) << c.path;
  std::optional<Info> dorinfo = parse("DORINFO2.DEF", "Board\r\n");
  ASSERT_TRUE(dorinfo.has_value());
  EXPECT_EQ(dorinfo->node, 0);
  EXPECT_EQ(dorinfo->nodeOfName, 2);
}

TEST(DropFile, GarbageGivesSaneFields) {
  const char alphabet[] = "0123456789-+. \r\n\r\nYNGRTUE\xff\x00\x1a";
  std::mt19937 random(7);
  for (const Case& c : kindCases()) {
    const char* name = c.path;
    for (int round = 0; round < 300; ++round) {
      std::string bytes(random() % 400, ' ');
      for (char& ch : bytes) ch = alphabet[random() % (sizeof alphabet - 1)];
      std::optional<Info> info = parse(name, bytes);
      ASSERT_TRUE(info.has_value());
      EXPECT_TRUE(info->node >= 0 && info->node <= 65535) << name;
      EXPECT_TRUE(info->secondsLeft == -1 ||
                  (info->secondsLeft >= 0 && info->secondsLeft <= 1440 * 60))
          << name;
      EXPECT_GE(info->socket, -1) << name;
    }
  }
}

// The list of kinds in messages, "DOOR.SYS, ... or PCBOARD.SYS", names the kinds the cases read,
// each once ("x" stands for a node's digit).
TEST(DropFile, ListedKindsAreTheKindsOfTheCases) {
  std::string list = kindList();
  size_t lastOr = list.rfind(" or ");
  ASSERT_NE(lastOr, std::string::npos);
  list.replace(lastOr, 4, ", ");
  std::vector<std::string> listed;
  size_t at = 0;
  for (size_t comma; (comma = list.find(", ", at)) != std::string::npos; at = comma + 2)
    listed.push_back(list.substr(at, comma - at));
  listed.push_back(list.substr(at));
  auto fits = [](const std::string& listedName, const std::string& kind) {
    if (listedName.size() != kind.size()) return false;
    for (size_t i = 0; i < kind.size(); ++i)
      if (listedName[i] != kind[i] && listedName[i] != 'x') return false;
    return true;
  };
  std::set<std::string> covered;
  for (const Case& c : kindCases()) {
    SCOPED_TRACE(c.path);
    const std::string kind = parse(c.path, c.bytes)->kind;
    auto it = std::find_if(listed.begin(), listed.end(),
                           [&](const std::string& name) { return fits(name, kind); });
    ASSERT_NE(it, listed.end());
    covered.insert(*it);
  }
  EXPECT_EQ(covered, std::set<std::string>(listed.begin(), listed.end()));
  EXPECT_EQ(covered.size(), listed.size());
}

TEST(DropFile, RecognisesNamesInAnyCase) {
  for (const char* name : {"DOOR.SYS", "door32.sys", "/bbs/n1/DorInfo1.Def", "DORINFOA.DEF",
                           "DORINFO.DEF", "chain.txt", "C:\\BBS\\CALLINFO.BBS", "users.sys"})
    EXPECT_TRUE(isDropFileName(name)) << name;
  for (const char* name : {"ZODOOR.CFG", "DOOR.SYS.BAK", "DORINFO12.DEF", "/bbs/door.sys/", ""})
    EXPECT_FALSE(isDropFileName(name)) << name;
  EXPECT_FALSE(parse("SETUP.CFG", "x\r\n").has_value());
}

TEST(DropFile, UsersSysIsReadThroughPcboardSys) {
  EXPECT_EQ(fileToRead("/bbs/node1/users.sys"), "/bbs/node1/PCBOARD.SYS");
  EXPECT_EQ(fileToRead("USERS.SYS"), "PCBOARD.SYS");
  EXPECT_EQ(fileToRead("/bbs/door.sys"), "/bbs/door.sys");
}

}  // namespace
}  // namespace console::dropfile
