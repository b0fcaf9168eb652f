// Reading a game list for a door screen: the list found in any letter case, nothing for one
// that is absent or cannot be read.
#include "zodoor/door/game_list.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/support/scratch_test.h"
#include "zodoor/door/visit_settings.h"

namespace {

class GameList : public testsupport::ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    config::Config values;
    values.gameDir = dir_;
    visit::setSettings(values);
  }
  void TearDown() override {
    visit::setSettings({});
    ScratchDirTest::TearDown();
  }
};

TEST_F(GameList, ReadsTheListInAnyLetterCase) {
  std::ofstream(dir_ + "/plyscore.txt", std::ios::binary) << "Heading\r\n-----\r\n  1  Ann\r\n";
  std::optional<scorelist::ScoreList> list = gamelist::readIfThere(scorelist::kPlyScore);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->lines.size(), 3u);
  EXPECT_EQ(list->lines[2], "  1  Ann");
  EXPECT_EQ(list->firstEntry, 2u);
}

TEST_F(GameList, NothingForAnAbsentOrUnreadableList) {
  EXPECT_FALSE(gamelist::readIfThere(scorelist::kPlyScore));
  // A folder of the list's name is there but cannot be read as a list.
  std::filesystem::create_directory(dir_ + "/PLYSCORE.TXT");
  EXPECT_FALSE(gamelist::readIfThere(scorelist::kPlyScore));
}

}  // namespace
