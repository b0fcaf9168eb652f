// The spy generator: SPYDATA.ANS, SPYDATA.ASC and the SPYDATA.DAT database, one entry for each
// spy report that the game holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zodoor/base/config.h"
#include "zodoor/bulletins/progress.h"

namespace bulletins {

inline constexpr std::string_view kSpyAnsiBulletin = "SPYDATA.ANS";
inline constexpr std::string_view kSpyAsciiBulletin = "SPYDATA.ASC";
inline constexpr std::string_view kSpyDatabase = "SPYDATA.DAT";

enum class SpyScanResult {
  kDone,
  kNoNodeList,          // reported; no file touched
  kConfigurationError,  // reported; the old files are already deleted
};

// Scans every planet and slot and rebuilds the three files, reporting its steps to progress.
SpyScanResult writeSpyDatabase(const Progress& progress);

// The check the scan makes of ZODOOR.CFG before it starts: the number of the first line in
// error ("Configuration file error in line #N."), nullopt when there is none.
std::optional<int> configurationErrorLine(const config::Config& cfg);
// What the scan prints for that line: "Configuration file error in line #N.".
std::string configurationErrorMessage(int line);

}  // namespace bulletins
