// Fuzz target: planet and spy report files of any bytes, read for any planet number and slot in
// both layouts, with the empire names cleaned.
#include <string>

#include "tools/fuzz_input.h"
#include "zodoor/gamefiles/gamedata.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/spyfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const auto version = in.byte() & 1 ? gamedata::GameVersion::k950 : gamedata::GameVersion::k960;
  const double planet = in.byte() & 1 ? in.f64() : in.byte() % 8;
  const int slot = in.byte() % 27;
  std::string_view file = in.rest();

  const std::string table = planetfile::empireTableIn(file, version, planet);
  for (int nameSlot = 1; nameSlot <= planetfile::kEmpireSlots; ++nameSlot) {
    const std::string_view raw = planetfile::nameFieldOf(table, nameSlot);
    fuzz::require(raw.size() == planetfile::kEmpireNameSize, "name field size");
    char cleaned[planetfile::kEmpireNameSize];
    const std::string_view name(cleaned, planetfile::cleanEmpireNameInto(raw, cleaned));
    fuzz::require(name.size() <= raw.size() &&
                      name.find_first_of(std::string_view("\r\x1a\0", 3)) == std::string_view::npos,
                  "clean name");
  }
  if (auto letter = planetfile::empireSlot(file.substr(0, 1)))
    fuzz::require(planetfile::empireLetter(*letter) == file[0], "slot letter");
  if (slot >= 1 && slot <= 25) {
    spyfile::SpyRecord record = spyfile::spyRecordIn(file, version, planet, slot);
    if (!spyfile::spyRecordOffset(version, planet, slot)) fuzz::require(record.reportFlag == 0, "no record, no report");
  }
  gamedata::parseGameVersion(file);
  return 0;
}
