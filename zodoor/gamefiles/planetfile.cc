// Reading the empire table of PLANET.ZOR and cleaning its names.
#include "zodoor/gamefiles/planetfile.h"

#include "zodoor/base/text.h"

namespace planetfile {

namespace {

constexpr size_t kTableSize = static_cast<size_t>(kEmpireSlots) * kEmpireEntrySize;

// Where the empire table begins inside a planet record, counted from 1.
int tableStartInRecord(gamedata::GameVersion version) {
  return version == gamedata::GameVersion::k960 ? 4 : 6;
}

// The 25 name fields of a 775-byte empire table.
EmpireNames namesOfTable(std::string_view table) {
  EmpireNames names;
  for (int slot = 0; slot < kEmpireSlots; ++slot)
    names[slot] =
        std::string(table.substr(static_cast<size_t>(slot) * kEmpireEntrySize, kEmpireNameSize));
  return names;
}

}  // namespace

char empireLetter(int slot) { return static_cast<char>(64 + slot); }

std::optional<int> empireSlot(std::string_view letter) {
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Y') return std::nullopt;
  return letter[0] - 64;
}

std::string cleanEmpireName(std::string_view raw) {
  // The kept bytes gather in place of the raw ones; blanks at both ends go last.
  std::string name(raw);
  size_t kept = 0;
  for (char c : raw) {
    if (c == '\r' || c == '\x1a') break;
    if (c != '\0') name[kept++] = c;
  }
  size_t begin = 0;
  while (begin < kept && name[begin] == ' ') ++begin;
  while (kept > begin && name[kept - 1] == ' ') --kept;
  name.resize(kept);
  name.erase(0, begin);
  return name;
}

std::optional<int64_t> empireTableOffset(gamedata::GameVersion version, double planet) {
  return gamedata::offsetOfPosition((planet - 1) * kPlanetRecordSize + tableStartInRecord(version));
}

EmpireNames empireNamesIn(std::string_view planetFile, gamedata::GameVersion version,
                          double planet) {
  return namesOfTable(
      gamedata::bytesAt(planetFile, empireTableOffset(version, planet), kTableSize).bytes);
}

EmpireNames readEmpireNames(const gamedata::GameData& data, double planet) {
  return namesOfTable(gamedata::readBytesAt(gamedata::gameDataPath(data, kFileName),
                                            empireTableOffset(data.version, planet), kTableSize)
                          .bytes);
}

std::string readEmpireName(const gamedata::GameData& data, double planet, int slot) {
  if (slot < 1 || slot > kEmpireSlots) return std::string(kEmpireNameSize, '\0');
  return readEmpireNames(data, planet)[slot - 1];
}

}  // namespace planetfile
