// SPY.ZO: the last spy report on every planet and empire slot, in the game's two layouts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "zodoor/gamefiles/gamedata.h"

namespace spyfile {

inline constexpr std::string_view kFileName = "SPY.ZO";

// One spy report; reportFlag 0 means there is none and the other fields carry nothing.
struct SpyRecord {
  int32_t reportFlag = 0;
  int32_t troopers = 0;
  int32_t jets = 0;
  int32_t missileBases = 0;
  int32_t tanks = 0;
  int32_t regions = 0;
  int32_t morale = 0;
};

// Bytes of one record: 32 (960) or 30 (950).
size_t spyRecordSize(gamedata::GameVersion version);
// Byte offset of the record of a planet (possibly with a fraction) and slot 1..25.
std::optional<int64_t> spyRecordOffset(gamedata::GameVersion version, double planet, int slot);
// One record's bytes (spyRecordSize of them) under the layout of the version.
SpyRecord parseSpyRecord(std::string_view bytes, gamedata::GameVersion version);

// The record taken from the spy file's bytes; a record wholly or partly past the end (or before
// the start) is no report.
SpyRecord spyRecordIn(std::string_view spyFile, gamedata::GameVersion version, double planet,
                      int slot);
// The record read from SPY.ZO of the game data directory; a missing file holds no reports.
SpyRecord readSpyRecord(const gamedata::GameData& data, double planet, int slot);

}  // namespace spyfile
