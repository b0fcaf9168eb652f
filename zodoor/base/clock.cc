// Local date and time, fixed by ZODOOR_NOW for tests.
#include "zodoor/base/clock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace clock_seam {

LocalTime now() {
  LocalTime t{};
  if (const char* fixed = std::getenv("ZODOOR_NOW")) {
    if (std::sscanf(fixed, "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) == 6)
      return t;
  }
  std::time_t seconds = std::time(nullptr);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace clock_seam
