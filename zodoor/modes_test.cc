// The command tail's reading: mode words as whole words, options with values, mistyped words.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_test.h"
#include "zodoor/modes_internal.h"

namespace modes {
namespace {

class ModeTail : public testsupport::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    enter();
    std::ofstream("DOOR.SYS") << "COM1:\r\n";
    std::filesystem::create_directories("node1/BULL");
    std::ofstream("node1/BULL/DOOR32.SYS") << "2\r\n";
  }
};

TEST_F(ModeTail, ModeWordsAreWholeWords) {
  struct Case {
    const char* tail;
    const char* mode;         // "" for the door
    const char* unknownWord;  // "" when the door's first word names a file, or for a mode
  } cases[] = {
      {"BULL", "BULL", ""},
      {"bull", "BULL", ""},
      {"/bull", "BULL", ""},
      {"-Bull", "BULL", ""},
      {"--BULL", "BULL", ""},
      {"  \tROUTEINFO", "ROUTEINFO", ""},
      {"/spydata", "SPYDATA", ""},
      {"check", "CHECK", ""},
      {"/CHECK", "CHECK", ""},
      {"?", "HELP", ""},
      {"/?", "HELP", ""},
      {"-?", "HELP", ""},
      {"help", "HELP", ""},
      {"/HELP", "HELP", ""},
      {"--help", "HELP", ""},
      {"-h", "HELP", ""},
      {"/H", "HELP", ""},
      // The order of the table decides between several words.
      {"/SPYDATA /BULL", "BULL", ""},
      {"BULL ROUTEINFO", "ROUTEINFO", ""},
      {"/ROUTEINFO /HELP", "HELP", ""},
      {"BULL CHECK", "CHECK", ""},
      // One prefix only, and no word inside another; past the prefix a "/" makes a path.
      {"//BULL", "", ""},
      {"---BULL", "", "---BULL"},
      {"-/BULL", "", ""},
      {"/BUL", "", "/BUL"},
      {"xhelpx", "", "xhelpx"},
      {"/BULL?", "", "/BULL?"},
      {"BULLETIN", "", "BULLETIN"},
      // Paths that hold a mode word start a visit.
      {"DOOR.SYS", "", ""},
      {"node1/BULL/DOOR32.SYS", "", ""},
      {"node1\\BULL\\door32.sys -N 1", "", ""},
      // A path or a drop file's name that is missing is the door kit's to turn away.
      {"/home/phelps/node1/DOOR.SYS", "", ""},
      {"node7/door.sys", "", ""},
      {"C:\\BBS\\NODE1", "", ""},
      {"DOOR32.SYS -N 3", "", ""},
      {"dorinfo2.def", "", ""},
      {"USERS.SYS", "", ""},
      {"ZODOOR.INI", "", "ZODOOR.INI"},
      // Mistyped mode words, and words of the door kit.
      {"BUL", "", "BUL"},
      {"spydat", "", "spydat"},
      {"-Q DOOR.SYS", "", "-Q"},
      {"LOCAL", "", ""},
      {"-L", "", ""},
      {"BUL LOCAL", "", ""},
      {"-D DOOR.SYS -N 2", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    const TailRequest got = readTail(c.tail, {});
    EXPECT_EQ(got.mode, c.mode);
    EXPECT_EQ(got.unknownWord, c.unknownWord);
  }
}

// An option with a value takes the next word, which is then no mode word.
std::string seenValue;
const BatchOption kTestOptions[] = {
    {.name = "OUT",
     .takesValue = true,
     .apply = [](BatchOptions&, std::string_view value) { seenValue = value; }},
};

TEST_F(ModeTail, OptionsTakeTheirValues) {
  struct Case {
    const char* tail;
    const char* mode;
    const char* value;
  } cases[] = {
      {"BULL -OUT /srv/www", "BULL", "/srv/www"},
      {"-out help BULL", "BULL", "help"},
      {"/OUT BULL SPYDATA", "SPYDATA", "BULL"},
      {"--OUT ? ROUTEINFO", "ROUTEINFO", "?"},
      {"BULL -OUT", "BULL", ""},
      {"BULL OUT HELP", "HELP", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tail);
    seenValue.clear();
    const TailRequest got = readTail(c.tail, kTestOptions);
    EXPECT_EQ(got.mode, c.mode);
    EXPECT_EQ(seenValue, c.value);
  }
}

}  // namespace
}  // namespace modes
