// PLANET.ZOR: the empire names of each planet's 25 slots, and how a name is cleaned.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "zodoor/gamefiles/gamedata.h"

namespace planetfile {

inline constexpr std::string_view kFileName = "PLANET.ZOR";
// A league has planets 1 to kPlanets, each with kEmpireSlots empire slots.
inline constexpr int kPlanets = 255;
inline constexpr int kEmpireSlots = 25;
inline constexpr int kPlanetRecordSize = 1448;
inline constexpr int kEmpireEntrySize = 31;
inline constexpr int kEmpireNameSize = 23;

// The 25 raw 23-byte name fields of one planet, slot 1 first.
using EmpireNames = std::array<std::string, kEmpireSlots>;

// Slot 1..25 as its letter "A".."Y".
char empireLetter(int slot);
// "A".."Y" (capitals only) as slot 1..25; nothing for any other text.
std::optional<int> empireSlot(std::string_view letter);

// The name as it is printed and matched: the field up to its first CR or end-of-file mark (26),
// without NUL bytes, without blanks at both ends. Written at into, which has room for
// raw.size() bytes; returns its size.
size_t cleanEmpireNameInto(std::string_view raw, char* into);

// Byte offset of a planet's empire table; planet may have a fraction (rounded as a position).
std::optional<int64_t> empireTableOffset(gamedata::GameVersion version, double planet);

// A planet's whole empire table taken from the planet file's bytes (missing bytes read as zero),
// and the raw name field of slot 1..25 in it, for readers that look at a few names of many
// planets.
std::string empireTableIn(std::string_view planetFile, gamedata::GameVersion version,
                          double planet);
std::string_view nameFieldOf(std::string_view table, int slot);

// The name fields of a planet read from PLANET.ZOR of the game data directory; a missing file
// gives zero fields.
EmpireNames readEmpireNames(const gamedata::GameData& data, double planet);

}  // namespace planetfile
