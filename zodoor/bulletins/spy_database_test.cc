// Tests of the SPYDATA.DAT record: what the generator writes for whole leagues read back field
// by field against its plain bulletin, and the record's bytes rebuilt from the values read.
#include "zodoor/bulletins/spy_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/golden_fixture.h"
#include "zodoor/bulletins/spy_generator.h"

namespace {

namespace fs = std::filesystem;
using bulletins::kSpyRecordSize;
using bulletins::SpyDatabaseRecord;

// name fitted into a 32-byte name field.
std::string fitted(std::string_view name) {
  std::string field(name.substr(0, 32));
  field.resize(32, ' ');
  return field;
}

std::string N(int64_t v) { return text::numberText(v); }
std::string N(double v) { return text::numberText(v); }
std::string C(int64_t units) { return text::numberText(text::Currency{units}); }

// The lines of the plain bulletin's entry that a record's values give, the names as the
// record holds them (cut to 32).
std::vector<std::string> entryLinesOf(const SpyDatabaseRecord& r) {
  return {"Regions:" + N(int64_t{r.regions}),
          "[Troopers=" + N(int64_t{r.troopers}) + "]    [Morale=" + N(int64_t{r.morale}) + "%]",
          "[Jets=" + N(int64_t{r.jets}) + "]  [MissleBases=" + N(int64_t{r.missileBases}) +
              "]  [Tanks=" + N(int64_t{r.tanks}) + "]",
          "Defense Strength:" + N(r.defenseStrength),
          "Attack Strength:" + N(r.attackStrength),
          "Commanders Required:" + N(r.commandersRequired),
          "Carriers Required:" + N(r.carriersRequired),
          "",
          "Net Worth:" + N(int64_t{r.netWorth}),
          "Actual Net Worth:" + N(int64_t{r.actualNetWorth}),
          "Possible Agents:" + N(int64_t{r.possibleAgents}),
          "Max. Attack Points to Send:" + N(int64_t{r.maxAttackPoints}),
          "Min. Attack Points to Send:" + N(int64_t{r.minAttackPoints}),
          "Recommended Attack Points:" + C(r.recommendedAttackPoints),
          "Diff =[" + C(r.diff) + "]"};
}

// Runs the generator in a copy of the league and compares every record with its entry.
void expectRecordsMatchTheBulletin(const fs::path& league) {
  goldens::ScratchLeague scratch;
  for (const fs::directory_entry& entry : fs::directory_iterator(league))
    fs::copy(entry.path(), scratch.dir() / entry.path().filename(), fs::copy_options::recursive);
  goldens::RecordingConsole console;
  ASSERT_EQ(bulletins::writeSpyDatabase(console.console()), bulletins::SpyScanResult::kDone);
  const std::string db = goldens::readBytes("SPYDATA.DAT");
  const std::vector<std::string> lines = dos::splitLines(goldens::readBytes("SPYDATA.ASC"));
  ASSERT_EQ(db.size() % kSpyRecordSize, 0u);
  const size_t records = db.size() / kSpyRecordSize;
  ASSERT_GT(records, 0u);
  ASSERT_EQ(lines.size(), records * 21);
  for (size_t i = 0; i < records; ++i) {
    SCOPED_TRACE("record " + std::to_string(i + 1));
    const std::string_view bytes = std::string_view(db).substr(i * kSpyRecordSize, kSpyRecordSize);
    const SpyDatabaseRecord r = bulletins::readSpyDatabaseRecord(bytes);
    const std::string* entry = &lines[i * 21];
    EXPECT_EQ(std::string(r.bbsName), fitted(entry[1].substr(10)));
    EXPECT_EQ(std::string(r.empireName), fitted(entry[2].substr(13, 42)));
    const std::vector<std::string> expected = entryLinesOf(r);
    for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(entry[4 + k], expected[k]);
    // The values give the record's bytes back.
    std::string rebuilt(kSpyRecordSize, '\0');
    bulletins::putSpyRecord(rebuilt.data(), r);
    EXPECT_EQ(rebuilt, bytes);
  }
}

TEST(SpyDatabaseTest, GeneratedRecordsReadBackAsTheBulletinShowsThem) {
  const fs::path source = testsupport::sourceDir();
  for (const fs::path& league :
       {source / "sample" / "league", source / "tests" / "fixtures" / "league950-awkward",
        goldens::fixture("spy", "awkward960") / "input",
        goldens::fixture("spy", "league950") / "input"}) {
    SCOPED_TRACE(league.string());
    expectRecordsMatchTheBulletin(league);
  }
}

TEST(SpyDatabaseTest, EdgeValuesSurviveTheRoundTrip) {
  const SpyDatabaseRecord edges{.bbsName = "A BBS name that is longer than thirty-two bytes",
                                .empireName = "",
                                .morale = -32768,
                                .regions = std::numeric_limits<int32_t>::min(),
                                .troopers = std::numeric_limits<int32_t>::max(),
                                .jets = -1,
                                .missileBases = 0,
                                .tanks = 1,
                                .defenseStrength = -0.0,
                                .attackStrength = std::numeric_limits<double>::denorm_min(),
                                .commandersRequired = std::numeric_limits<double>::max(),
                                .carriersRequired = std::nextafter(1.0, 2.0),
                                .netWorth = 7,
                                .actualNetWorth = -7,
                                .possibleAgents = 65536,
                                .maxAttackPoints = 256,
                                .minAttackPoints = -256,
                                .recommendedAttackPoints = std::numeric_limits<int64_t>::min(),
                                .diff = std::numeric_limits<int64_t>::max()};
  std::string bytes(kSpyRecordSize + 1, '#');
  EXPECT_EQ(bulletins::putSpyRecord(bytes.data(), edges), bytes.data() + kSpyRecordSize);
  EXPECT_EQ(bytes.back(), '#');
  const SpyDatabaseRecord r = bulletins::readSpyDatabaseRecord(bytes);
  EXPECT_EQ(r.bbsName, "A BBS name that is longer than t");
  EXPECT_EQ(r.empireName, std::string(32, ' '));
  EXPECT_EQ(r.morale, -32768);
  EXPECT_EQ(r.regions, edges.regions);
  EXPECT_EQ(r.troopers, edges.troopers);
  EXPECT_EQ(r.jets, -1);
  EXPECT_EQ(r.tanks, 1);
  EXPECT_TRUE(std::signbit(r.defenseStrength));
  EXPECT_EQ(r.attackStrength, edges.attackStrength);
  EXPECT_EQ(r.commandersRequired, edges.commandersRequired);
  EXPECT_EQ(r.carriersRequired, edges.carriersRequired);
  EXPECT_EQ(r.actualNetWorth, -7);
  EXPECT_EQ(r.possibleAgents, 65536);
  EXPECT_EQ(r.minAttackPoints, -256);
  EXPECT_EQ(r.recommendedAttackPoints, edges.recommendedAttackPoints);
  EXPECT_EQ(r.diff, edges.diff);
  // Little-endian at the documented places.
  EXPECT_EQ(bytes.substr(64, 2), std::string("\x00\x80", 2));
  EXPECT_EQ(bytes.substr(74, 4), "\xFF\xFF\xFF\xFF");
  EXPECT_EQ(bytes.substr(126, 4), std::string("\x00\x00\x01\x00", 4));
  EXPECT_EQ(bytes.substr(146, 8), "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F");
}

}  // namespace
