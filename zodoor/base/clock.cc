// Local date and time, fixed by ZODOOR_NOW for tests.
#include "zodoor/base/clock.h"

#include <cstdio>
#include <cstdlib>

namespace clock_seam {

LocalTime now() {
  LocalTime t{};
  if (const char* fixed = std::getenv("ZODOOR_NOW")) {
    if (std::sscanf(fixed, "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &t.second) == 6)
      return t;
  }
  return systemNow();
}

}  // namespace clock_seam
