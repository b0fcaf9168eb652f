// The system's local time on POSIX.
#include "zodoor/base/clock.h"

#include <ctime>

namespace clock_seam {

LocalTime systemNow() {
  std::time_t seconds = std::time(nullptr);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
          parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

}  // namespace clock_seam
