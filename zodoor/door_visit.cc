// Placeholder until the door visit lands.
#include "zodoor/door_visit.h"

#include <cstdio>

namespace visit {

int runDoorVisit(std::string_view) {
  std::fputs("ZODOOR: door mode is not available in this build.\n", stderr);
  return 1;
}

}  // namespace visit
