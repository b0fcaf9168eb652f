// The route bulletin: ROUTES.ASC and ROUTES.ANS, the route list with BBS names for node numbers.
#pragma once

#include <string_view>

#include "zodoor/bulletins/progress.h"

namespace bulletins {

inline constexpr std::string_view kRouteAsciiBulletin = "ROUTES.ASC";
inline constexpr std::string_view kRouteAnsiBulletin = "ROUTES.ANS";

// Whether the bulletins were written, or which input was missing.
enum class RouteResult {
  kWritten,
  kNoRouteList,  // reported on the progress face; the old files are left alone
  kNoNodeList,   // the same
};

// Rebuilds both files from ROUTES.LST and ZONODES.DAT of the current directory, reporting its
// steps to progress; a missing input is reported and leaves the old files alone.
RouteResult writeRouteBulletin(const Progress& progress);

}  // namespace bulletins
