// Tests of the spy generator: the three files and the console, byte for byte, on small leagues.
#include <gtest/gtest.h>

#include "zodoor/bulletins/golden_fixture.h"
#include "zodoor/bulletins/spy_generator.h"

namespace {

namespace fs = std::filesystem;
using bulletins::SpyScanResult;

const char* const kOutputs[] = {"SPYDATA.ANS", "SPYDATA.ASC", "SPYDATA.DAT"};

TEST(SpyGeneratorTest, LeaguesMatchTheirGoldens) {
  for (const char* league : {"league960", "league950", "awkward960", "awkward950"}) {
    SCOPED_TRACE(league);
    const fs::path fixture = goldens::fixture("spy", league);
    goldens::ScratchLeague scratch(fixture);
    // A second run rebuilds the same files, never longer ones.
    for (int run = 1; run <= 2; ++run) {
      goldens::RecordingConsole console;
      EXPECT_EQ(bulletins::writeSpyDatabase(console.console()), SpyScanResult::kDone);
      goldens::updateGoldens(fixture / "golden", scratch.dir(),
                             {kOutputs[0], kOutputs[1], kOutputs[2]});
      goldens::expectGoldens(fixture / "golden", scratch.dir());
      goldens::expectConsole(fixture / "golden", console.transcript);
      EXPECT_FALSE(fs::exists(scratch.dir() / "PNAME.TMP"));
    }
  }
}

TEST(SpyGeneratorTest, DatabaseRecordsAre154Bytes) {
  goldens::ScratchLeague scratch(goldens::fixture("spy", "league960"));
  goldens::RecordingConsole console;
  bulletins::writeSpyDatabase(console.console());
  std::string db = goldens::readBytes("SPYDATA.DAT");
  ASSERT_EQ(db.size() % 154, 0u);
  // The first record: planet 1's BBS name from the last of its two node records, blank-filled.
  EXPECT_EQ(db.substr(0, 32), "  Alpha Prime" + std::string(19, ' '));
  EXPECT_EQ(db.substr(32, 32), "Red Empire" + std::string(22, ' '));
  // The 40-character BBS name of planet 4 is cut to 32 in the last record.
  std::string last = db.substr(db.size() - 154);
  EXPECT_EQ(last.substr(0, 32), "A Forty Character BBS Name Goes ");
}

TEST(SpyGeneratorTest, TheTwentyFirstEntryStartsAFreshPage) {
  goldens::ScratchLeague scratch(goldens::fixture("spy", "league960"));
  goldens::RecordingConsole console;
  bulletins::writeSpyDatabase(console.console());
  std::vector<int> rows;
  for (const auto& [row, text] : console.lines)
    if (text.rfind("Updating Spy Info for ", 0) == 0) rows.push_back(row);
  ASSERT_GE(rows.size(), 22u);
  EXPECT_EQ(rows[0], 3);
  EXPECT_EQ(rows[19], 22);
  EXPECT_EQ(rows[20], 3);
  EXPECT_EQ(rows[21], 4);
}

TEST(SpyGeneratorTest, MissingNodeListTouchesNothing) {
  goldens::ScratchLeague scratch(goldens::fixture("spy", "league960"));
  fs::remove("ZONODES.DAT");
  goldens::RecordingConsole console;
  EXPECT_EQ(bulletins::writeSpyDatabase(console.console()), SpyScanResult::kNoNodeList);
  EXPECT_EQ(console.transcript, "ZONODES.DAT does not exist!\n");
  EXPECT_EQ(goldens::readBytes("SPYDATA.DAT"), "old");
}

TEST(SpyGeneratorTest, ConfigurationErrors) {
  struct Case {
    int line;             // the configuration line changed, or 0 for a file removed
    std::string value;    // its new text
    std::string removed;  // a game file removed
    std::string message;
  } cases[] = {
      {0, "", "game/PLYWORTH.TXT", "Configuration file error in line #10."},
      {10, "nowhere", "", "Configuration file error in line #10."},
      {0, "", "data/SPY.ZO", "Configuration file error in line #11."},
      {20, "970", "", "Configuration file error in line #20."},
      {20, "96 0", "", "Configuration file error in line #20."},
      {12, " 0 ", "", "Configuration file error in line #12."},
      {15, "none", "", "Configuration file error in line #15."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " " + c.value + c.removed);
    goldens::ScratchLeague scratch(goldens::fixture("spy", "league960"));
    if (!c.removed.empty()) fs::remove(c.removed);
    if (c.line) {
      std::string cfg = goldens::readBytes("ZODOOR.CFG");
      size_t at = 0;
      for (int i = 1; i < c.line; ++i) at = cfg.find("\r\n", at) + 2;
      cfg.replace(at, cfg.find("\r\n", at) - at, c.value);
      goldens::writeBytes("ZODOOR.CFG", cfg);
    }
    goldens::RecordingConsole console;
    EXPECT_EQ(bulletins::writeSpyDatabase(console.console()), SpyScanResult::kConfigurationError);
    EXPECT_EQ(console.lines.back().second, c.message);
    // The old files are gone and no new ones are written.
    for (const char* output : kOutputs) EXPECT_FALSE(fs::exists(output)) << output;
  }
}

TEST(SpyGeneratorTest, NoReportsWritesNoFiles) {
  goldens::ScratchLeague scratch(goldens::fixture("spy", "league950"));
  goldens::writeBytes("data/SPY.ZO", std::string(2 + 25 * 30, '\0'));
  goldens::RecordingConsole console;
  EXPECT_EQ(bulletins::writeSpyDatabase(console.console()), SpyScanResult::kDone);
  for (const char* output : kOutputs) EXPECT_FALSE(fs::exists(output)) << output;
}

}  // namespace
