// Locating and decoding spy records of SPY.ZO.
#include "zodoor/gamefiles/spyfile.h"

#include <string>

namespace spyfile {

size_t spyRecordSize(gamedata::GameVersion version) {
  return version == gamedata::GameVersion::k960 ? 32 : 30;
}

std::optional<int64_t> spyRecordOffset(gamedata::GameVersion version, double planet, int slot) {
  double index = (planet - 1) * 25 + (slot - 1);
  // Counted from 1: the 950 file has two bytes before its first record.
  double start = version == gamedata::GameVersion::k960 ? 1 : 3;
  return gamedata::offsetOfPosition(index * static_cast<double>(spyRecordSize(version)) + start);
}

SpyRecord parseSpyRecord(std::string_view bytes, gamedata::GameVersion version) {
  SpyRecord r;
  r.reportFlag = gamedata::int32At(bytes, 0);
  r.troopers = gamedata::int32At(bytes, 4);
  r.jets = gamedata::int32At(bytes, 8);
  r.missileBases = gamedata::int32At(bytes, 12);
  r.tanks = gamedata::int32At(bytes, 16);
  if (version == gamedata::GameVersion::k960) {
    r.regions = gamedata::int32At(bytes, 20);
    r.morale = gamedata::int16At(bytes, 24);
  } else {
    r.morale = gamedata::int16At(bytes, 20);
    r.regions = gamedata::int16At(bytes, 22);
  }
  return r;
}

namespace {

// A record that the file holds only in part (a truncated file) counts as no report.
SpyRecord recordOf(const gamedata::ByteRange& range, gamedata::GameVersion version) {
  if (!range.complete) return SpyRecord{};
  return parseSpyRecord(range.bytes, version);
}

}  // namespace

SpyRecord spyRecordIn(std::string_view spyFile, gamedata::GameVersion version, double planet,
                      int slot) {
  const std::optional<int64_t> offset = spyRecordOffset(version, planet, slot);
  const size_t size = spyRecordSize(version);
  // A record that lies wholly inside the file is read where it is.
  if (offset && *offset >= 0 && static_cast<uint64_t>(*offset) + size <= spyFile.size())
    return parseSpyRecord(spyFile.substr(static_cast<size_t>(*offset), size), version);
  // Any other record lies at least in part outside the file: no report.
  return SpyRecord{};
}

SpyRecord readSpyRecord(const gamedata::GameData& data, double planet, int slot) {
  return recordOf(gamedata::readBytesAt(gamedata::gameDataPath(data, kFileName),
                                        spyRecordOffset(data.version, planet, slot),
                                        spyRecordSize(data.version)),
                  data.version);
}

}  // namespace spyfile
