// The process's one door-layer state.
#include "zodoor/console/door_state.h"

namespace door {

State& state() {
  static State s;
  return s;
}

}  // namespace door
