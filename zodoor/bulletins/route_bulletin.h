// The route bulletin: ROUTES.ASC and ROUTES.ANS, the route list with BBS names for node numbers.
#pragma once

#include <string_view>

#include "zodoor/bulletins/scan_console.h"

namespace bulletins {

inline constexpr std::string_view kRouteAsciiBulletin = "ROUTES.ASC";
inline constexpr std::string_view kRouteAnsiBulletin = "ROUTES.ANS";

// Rebuilds both files from ROUTES.LST and ZONODES.DAT of the current directory, printing its
// progress on console; a missing input is reported and leaves the old files alone.
void writeRouteBulletin(const ScanConsole& console);

}  // namespace bulletins
