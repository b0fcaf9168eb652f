// Reading the empire table of PLANET.ZOR and cleaning its names.
#include "zodoor/gamefiles/planetfile.h"

#include <cstring>

#include "zodoor/base/bytes8.h"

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
    names[slot] = std::string(nameFieldOf(table, slot + 1));
  return names;
}

}  // namespace

char empireLetter(int slot) { return static_cast<char>(64 + slot); }

std::optional<int> empireSlot(std::string_view letter) {
  if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Y') return std::nullopt;
  return letter[0] - 64;
}

namespace {

// Whether any byte of w is a NUL, CR or end-of-file mark (26): the bytes a name field's
// cleaning looks at one by one.
bool mayHoldNameEnd(uint64_t w) {
  return (bytes8::anyEqual(w, 0) | bytes8::anyEqual(w, '\r') | bytes8::anyEqual(w, 0x1a)) != 0;
}

}  // namespace

size_t cleanEmpireNameInto(std::string_view raw, char* into) {
  // The kept bytes gather first, eight at a time while none of them needs a look of its own;
  // blanks at both ends go last.
  size_t kept = 0;
  for (; kept + 8 <= raw.size(); kept += 8) {
    const uint64_t w = bytes8::load(raw.data() + kept);
    if (mayHoldNameEnd(w)) break;
    std::memcpy(into + kept, &w, 8);
  }
  for (char c : raw.substr(kept)) {
    if (c == '\r' || c == '\x1a') break;
    // Written in any case and kept unless a NUL: the fields are padded with NULs, and a test
    // for each would cost more than the write.
    into[kept] = c;
    kept += c != '\0';
  }
  size_t begin = 0;
  while (begin < kept && into[begin] == ' ') ++begin;
  while (kept > begin && into[kept - 1] == ' ') --kept;
  if (begin != 0) std::memmove(into, into + begin, kept - begin);
  return kept - begin;
}

std::optional<int64_t> empireTableOffset(gamedata::GameVersion version, double planet) {
  return gamedata::offsetOfPosition((planet - 1) * kPlanetRecordSize + tableStartInRecord(version));
}

std::string empireTableIn(std::string_view planetFile, gamedata::GameVersion version,
                          double planet) {
  return gamedata::bytesAt(planetFile, empireTableOffset(version, planet), kTableSize).bytes;
}

std::string_view nameFieldOf(std::string_view table, int slot) {
  return table.substr(static_cast<size_t>(slot - 1) * kEmpireEntrySize, kEmpireNameSize);
}

EmpireNames readEmpireNames(const gamedata::GameData& data, double planet) {
  return namesOfTable(gamedata::readBytesAt(gamedata::gameDataPath(data, kFileName),
                                            empireTableOffset(data.version, planet), kTableSize)
                          .bytes);
}

}  // namespace planetfile
