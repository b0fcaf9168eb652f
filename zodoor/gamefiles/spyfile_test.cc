// Tests of the spy report file: record positions and the two layouts.
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

#include "tests/support/scratch_test.h"
#include "zodoor/gamefiles/spyfile.h"

namespace {

using gamedata::GameVersion;

TEST(SpyFileTest, RecordOffsets) {
  struct Case {
    GameVersion version;
    double planet;
    int slot;
    int64_t offset;
  } cases[] = {
      {GameVersion::k960, 1, 1, 0},     {GameVersion::k950, 1, 1, 2},
      {GameVersion::k950, 2, 3, 812},   {GameVersion::k960, 1, 25, 768},
      {GameVersion::k960, 2, 1, 800},   {GameVersion::k960, 255, 25, 6374 * 32},
      {GameVersion::k960, 1.5, 1, 400}, {GameVersion::k950, 1.5, 2, 407},
  };
  for (const Case& c : cases)
    EXPECT_EQ(spyfile::spyRecordOffset(c.version, c.planet, c.slot), c.offset)
        << c.planet << "/" << c.slot;
}

void put32(std::string& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }
void put16(std::string& b, size_t at, int16_t v) { std::memcpy(&b[at], &v, 2); }

TEST(SpyFileTest, BothLayouts) {
  std::string r960(32, '\x55');
  put32(r960, 0, 1);
  put32(r960, 4, 47600);
  put32(r960, 8, 16300);
  put32(r960, 12, 100);
  put32(r960, 16, -200);
  put32(r960, 20, 70000);
  put16(r960, 24, 95);
  spyfile::SpyRecord a = spyfile::parseSpyRecord(r960, GameVersion::k960);
  EXPECT_EQ(a.reportFlag, 1);
  EXPECT_EQ(a.troopers, 47600);
  EXPECT_EQ(a.jets, 16300);
  EXPECT_EQ(a.missileBases, 100);
  EXPECT_EQ(a.tanks, -200);
  EXPECT_EQ(a.regions, 70000);
  EXPECT_EQ(a.morale, 95);

  // 950 keeps morale before regions, both in 16 bits.
  std::string r950(30, '\x55');
  put32(r950, 0, -1);
  put32(r950, 4, 1);
  put32(r950, 8, 2);
  put32(r950, 12, 3);
  put32(r950, 16, 4);
  put16(r950, 20, -5);
  put16(r950, 22, 600);
  spyfile::SpyRecord b = spyfile::parseSpyRecord(r950, GameVersion::k950);
  EXPECT_EQ(b.reportFlag, -1);
  EXPECT_EQ(b.morale, -5);
  EXPECT_EQ(b.regions, 600);
}

// A 950 spy file of two planets whose records carry their index as troopers.
std::string spyFile950() {
  std::string file(2 + 50 * 30, '\0');
  for (int i = 0; i < 50; ++i) {
    put32(file, 2 + i * 30, 1);
    put32(file, 2 + i * 30 + 4, i);
  }
  return file;
}

TEST(SpyFileTest, RecordsInsideAndPastTheEnd) {
  std::string file = spyFile950();
  spyfile::SpyRecord r = spyfile::spyRecordIn(file, GameVersion::k950, 2, 3);
  EXPECT_EQ(r.reportFlag, 1);
  EXPECT_EQ(r.troopers, 27);
  EXPECT_EQ(spyfile::spyRecordIn(file, GameVersion::k950, 3, 1).reportFlag, 0);
  // A record the file holds only in part is no report.
  file.resize(file.size() - 1);
  EXPECT_EQ(spyfile::spyRecordIn(file, GameVersion::k950, 2, 25).reportFlag, 0);
  EXPECT_EQ(spyfile::spyRecordIn(file, GameVersion::k950, 2, 24).troopers, 48);
  EXPECT_EQ(spyfile::spyRecordIn(file, GameVersion::k950, 0.001, 1).reportFlag, 0);
}

// The game data directory is a scratch folder, removed after the test.
class SpyFileDirTest : public testsupport::ScratchDirTest {};

TEST_F(SpyFileDirTest, ReadsFromTheGameDataDirectory) {
  const std::string& dir = dir_;
  std::ofstream(dir + "/SPY.ZO", std::ios::binary) << spyFile950();
  gamedata::GameData data{dir, GameVersion::k950};
  EXPECT_EQ(spyfile::readSpyRecord(data, 2, 3).troopers, 27);
  EXPECT_EQ(spyfile::readSpyRecord(data, 2, 26 - 1).troopers, 49);
  EXPECT_EQ(spyfile::readSpyRecord(data, 3, 1).reportFlag, 0);
  EXPECT_EQ(spyfile::readSpyRecord({dir + "/none", GameVersion::k960}, 1, 1).reportFlag, 0);
}

}  // namespace
