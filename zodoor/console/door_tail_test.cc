// The door kit's command tail options and its setup file.
#include "zodoor/console/door_tail.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace console {
namespace {

struct Case {
  const char* tail;
  bool local;
  const char* firstWord;
  const char* dropFile;
  int node, socket, maxMinutes;
  bool utf8;
};

TEST(DoorTail, ReadsOptions) {
  const Case cases[] = {
      {"", false, "", "", 0, -1, 0, false},
      {"ZODOOR.DEF", false, "ZODOOR.DEF", "", 0, -1, 0, false},
      {"  /bbs/node1/door32.sys  -N 3", false, "/bbs/node1/door32.sys", "", 3, -1, 0, false},
      {"LOCAL", true, "", "", 0, -1, 0, false},
      {"zodoor.def local", true, "zodoor.def", "", 0, -1, 0, false},
      {"-l", true, "", "", 0, -1, 0, false},
      {"/LOCAL", true, "", "", 0, -1, 0, false},
      // A BBS installed under /usr/local is no local visit.
      {"/usr/local/bbs/zodoor.def", false, "/usr/local/bbs/zodoor.def", "", 0, -1, 0, false},
      {"-D /home/Local/door32.sys -N 2", false, "", "/home/Local/door32.sys", 2, -1, 0, false},
      {"-D /bbs/n2/DOOR.SYS /n 2 -socket 7 /MAXTIME 30 -cp437utf8", false, "",
       "/bbs/n2/DOOR.SYS", 2, 7, 30, true},
      {"-SOCKET 0", false, "", "", 0, 0, 0, false},
      {"-N x -MAXTIME -5 -SOCKET -1 -D", false, "", "", 0, -1, 0, false},
      {"-Q file.cfg other", false, "-Q", "", 0, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    TailOptions got = parseTail(c.tail);
    EXPECT_EQ(got.local, c.local);
    EXPECT_EQ(got.firstWord, c.firstWord);
    EXPECT_EQ(got.dropFile, c.dropFile);
    EXPECT_EQ(got.node, c.node);
    EXPECT_EQ(got.socket, c.socket);
    EXPECT_EQ(got.maxMinutes, c.maxMinutes);
    EXPECT_EQ(got.charset == Charset::Utf8, c.utf8);
  }
}

TEST(DoorTail, ReadsLineAndCharacterSetOptions) {
  struct LineCase {
    const char* tail;
    const char* connect;
    bool raw;
    Charset charset;
    const char* firstWord;
  } cases[] = {
      {"DOOR32.SYS", "", false, Charset::Probe, "DOOR32.SYS"},
      {"/bbs/drop/node1/DOOR32.SYS -N 1 -CONNECT 40113", "40113", false, Charset::Probe,
       "/bbs/drop/node1/DOOR32.SYS"},
      {"door.sys /connect bbs.example.org:23 -raw", "bbs.example.org:23", true, Charset::Probe,
       "door.sys"},
      // The value is kept as written; whether it is an address is the visit's to say.
      {"door.sys -CONNECT nonsense", "nonsense", false, Charset::Probe, "door.sys"},
      {"door.sys -CONNECT", "", false, Charset::Probe, "door.sys"},
      {"-Cp437 door.sys", "", false, Charset::Cp437, "door.sys"},
      {"door.sys -CP437 -CP437UTF8", "", false, Charset::Utf8, "door.sys"},
      {"door.sys -CP437UTF8 /cp437", "", false, Charset::Cp437, "door.sys"},
      {"door.sys -CP43", "", false, Charset::Probe, "door.sys"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.tail);
    TailOptions got = parseTail(c.tail);
    EXPECT_EQ(got.connect, c.connect);
    EXPECT_EQ(got.raw, c.raw);
    EXPECT_EQ(got.charset, c.charset);
    EXPECT_EQ(got.firstWord, c.firstWord);
  }
}

// A word in double quotes is one word, blanks and all, without its quotes: the tail main joins
// from words that hold blanks, and the one a Windows host passes.
TEST(DoorTail, QuotedWordsKeepTheirBlanks) {
  struct WordsCase {
    const char* tail;
    std::vector<std::string_view> words;
  } cases[] = {
      {"BULL -HTML \"C:\\My Web\"", {"BULL", "-HTML", "C:\\My Web"}},
      {"-HTML \"C:\\My Web\\\" BULL", {"-HTML", "C:\\My Web\\", "BULL"}},
      {"\t\"/srv/my bbs/node1/DOOR.SYS\"  -N 1", {"/srv/my bbs/node1/DOOR.SYS", "-N", "1"}},
      {"-D \"/srv/my bbs/DOOR.SYS", {"-D", "/srv/my bbs/DOOR.SYS"}},
      {"\"\" BULL", {"", "BULL"}},
      {"\"a b\"c", {"a b", "c"}},
      // Quotes inside a word, and tails without quotes, read as they always did.
      {"it's a\"b \"c", {"it's", "a\"b", "c"}},
      {"  door.sys\t-N 2 ", {"door.sys", "-N", "2"}},
      {"", {}},
  };
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(c.tail);
    EXPECT_EQ(tailWords(c.tail), c.words);
  }
  const TailOptions quoted = parseTail("-D \"/srv/my bbs/DOOR.SYS\" -N 2 \"C:\\BBS\\MY DOOR.DEF\"");
  EXPECT_EQ(quoted.dropFile, "/srv/my bbs/DOOR.SYS");
  EXPECT_EQ(quoted.node, 2);
  EXPECT_EQ(quoted.firstWord, "C:\\BBS\\MY DOOR.DEF");
}

TEST(DoorTail, ReadsSetupFile) {
  SetupFile s = parseSetupFile("C:\\BBS\\NODE1\\DOOR.SYS\r\nPlanet X BBS\r\nSam\r\nSysop\r\n");
  EXPECT_EQ(s.dropPath, "C:\\BBS\\NODE1\\DOOR.SYS");
  EXPECT_EQ(s.bbsName, "Planet X BBS");
  EXPECT_EQ(s.sysopFirstName, "Sam");
  EXPECT_EQ(s.sysopLastName, "Sysop");
  SetupFile shortOne = parseSetupFile("/bbs/door.sys\n");
  EXPECT_EQ(shortOne.dropPath, "/bbs/door.sys");
  EXPECT_EQ(shortOne.bbsName, "");
}

}  // namespace
}  // namespace console
