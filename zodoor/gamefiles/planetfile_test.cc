// Tests of the planet file: slot letters, name cleaning, and where each planet's names lie.
#include <fstream>
#include <gtest/gtest.h>

#include "tests/support/scratch_test.h"
#include "zodoor/gamefiles/planetfile.h"

namespace {

using gamedata::GameVersion;

TEST(PlanetFileTest, SlotLetters) {
  EXPECT_EQ(planetfile::empireLetter(1), 'A');
  EXPECT_EQ(planetfile::empireLetter(24), 'X');
  EXPECT_EQ(planetfile::empireLetter(25), 'Y');
  struct Case {
    std::string letter;
    std::optional<int> slot;
  } cases[] = {{"A", 1},  {"X", 24}, {"Y", 25},  {"Z", {}},
               {"a", {}}, {"", {}},  {"AB", {}}, {"@", {}}};
  for (const Case& c : cases) EXPECT_EQ(planetfile::empireSlot(c.letter), c.slot) << c.letter;
}

// A name field cleaned into room of a field's size, as the spy scan cleans it.
std::string cleaned(std::string_view raw) {
  EXPECT_LE(raw.size(), size_t{planetfile::kEmpireNameSize});
  char into[planetfile::kEmpireNameSize];
  return std::string(into, planetfile::cleanEmpireNameInto(raw, into));
}

TEST(PlanetFileTest, CleanEmpireName) {
  using namespace std::string_literals;
  struct Case {
    std::string raw, want;
  } cases[] = {
      {"Red Empire\rleftover", "Red Empire"},
      {"   \0\0  \0 "s, ""},
      {"  Blue\0Moon  "s, "BlueMoon"},
      {"Line\nFeed", "Line\nFeed"},
      {"Cut\x1aHere", "Cut"},
      {"\rAll after", ""},
      {"ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTUVW"},
  };
  for (const Case& c : cases) EXPECT_EQ(cleaned(c.raw), c.want) << c.raw;
}

TEST(PlanetFileTest, EmpireTableOffsets) {
  struct Case {
    GameVersion version;
    double planet;
    int64_t offset;
  } cases[] = {
      {GameVersion::k960, 1, 3},
      {GameVersion::k950, 1, 5},
      {GameVersion::k950, 2, 1453},
      {GameVersion::k960, 255, 254 * 1448 + 3},
      // A planet number with a fraction: position 0.5 * 1448 + 4 counted from 1.
      {GameVersion::k960, 1.5, 727},
      {GameVersion::k950, 1.25, 367},
  };
  for (const Case& c : cases)
    EXPECT_EQ(planetfile::empireTableOffset(c.version, c.planet), c.offset) << c.planet;
}

// A planet file of two records whose name fields carry their planet and slot.
std::string twoPlanets(GameVersion version) {
  std::string file(2 * 1448, '\0');
  int start = version == GameVersion::k960 ? 3 : 5;
  for (int p = 1; p <= 2; ++p)
    for (int e = 1; e <= 25; ++e) {
      std::string name = "P" + std::to_string(p) + "E" + std::to_string(e);
      file.replace((p - 1) * 1448 + start + (e - 1) * 31, name.size(), name);
    }
  return file;
}

TEST(PlanetFileTest, NamesOfBothVersions) {
  for (GameVersion v : {GameVersion::k950, GameVersion::k960}) {
    std::string file = twoPlanets(v);
    const std::string table = planetfile::empireTableIn(file, v, 2);
    EXPECT_EQ(cleaned(planetfile::nameFieldOf(table, 1)), "P2E1");
    EXPECT_EQ(cleaned(planetfile::nameFieldOf(table, 3)), "P2E3");
    EXPECT_EQ(cleaned(planetfile::nameFieldOf(table, 25)), "P2E25");
    EXPECT_EQ(planetfile::nameFieldOf(table, 3).size(), 23u);
  }
  // Version 950, planet 2, slot 3 starts at byte 1515.
  std::string file = twoPlanets(GameVersion::k950);
  EXPECT_EQ(file.substr(1515, 4), "P2E3");
}

TEST(PlanetFileTest, PastTheEndReadsAsZeroBytes) {
  std::string file = twoPlanets(GameVersion::k960);
  file.resize(1448 + 3 + 31 + 2);  // planet 2 ends inside slot 2's name
  const std::string table = planetfile::empireTableIn(file, GameVersion::k960, 2);
  EXPECT_EQ(cleaned(planetfile::nameFieldOf(table, 1)), "P2E1");
  EXPECT_EQ(planetfile::nameFieldOf(table, 2), std::string("P2") + std::string(21, '\0'));
  EXPECT_EQ(planetfile::nameFieldOf(table, 25), std::string(23, '\0'));
  EXPECT_EQ(planetfile::nameFieldOf(planetfile::empireTableIn(file, GameVersion::k960, 3), 1),
            std::string(23, '\0'));
  // A fraction just above 0 puts the table before the start of the file.
  EXPECT_EQ(planetfile::nameFieldOf(planetfile::empireTableIn(file, GameVersion::k960, 0.001), 1),
            std::string(23, '\0'));
}

// The game data directory is a scratch folder, removed after the test.
class PlanetFileDirTest : public testsupport::ScratchDirTest {};

TEST_F(PlanetFileDirTest, ReadsFromTheGameDataDirectory) {
  const std::string& dir = dir_;
  std::ofstream(dir + "/planet.zor", std::ios::binary) << twoPlanets(GameVersion::k950);
  gamedata::GameData data{dir, GameVersion::k950};
  EXPECT_EQ(cleaned(planetfile::readEmpireNames(data, 2)[2]), "P2E3");
  EXPECT_EQ(cleaned(planetfile::readEmpireNames(data, 1)[24]), "P1E25");
  gamedata::GameData missing{dir + "/nowhere", GameVersion::k950};
  EXPECT_EQ(planetfile::readEmpireNames(missing, 1)[0], std::string(23, '\0'));
}

}  // namespace
