// Report files: block layouts against golden files, the end-of-text mark rule, node names.
#include "zodoor/door/report_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "zodoor/console/door_state.h"
#include "zodoor/door/report_fixture.h"
#include "zodoor/door/screen_comparison_layout.h"

namespace {

namespace fs = std::filesystem;
using reportfixture::golden;
using reportfixture::kAlpha;
using reportfixture::ReportFiles;
using reportfixture::slurp;
using reportfixture::spit;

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
  const std::vector<std::string> stars(screens::kPlayerLayout.figures.size(), std::string(36, '*'));
  ASSERT_TRUE(report::appendPlayerBlock("NOBODY", "", stars));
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
    ASSERT_TRUE(report::appendLines("FILE.ANS", {"  new  "})) << c.what;
    EXPECT_EQ(slurp("FILE.ANS"), c.after) << c.what;
  }
}

TEST_F(ReportFiles, BlankLineIsCrLfAlone) {
  ASSERT_TRUE(report::appendLines("FILE.ANS", {""}));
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
  console::state().node = 3;
  ASSERT_TRUE(report::appendPlanetBlock("A", kAlpha));
  console::state().node = 1;
  ASSERT_TRUE(report::appendPlanetBlock("A", kAlpha));
  console::state().node = 3;
  report::deleteVisitReports();
  EXPECT_FALSE(fs::exists("PLANREP3.ANS"));
  EXPECT_TRUE(fs::exists("PLANREP.ANS"));
}

}  // namespace
