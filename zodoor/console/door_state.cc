// The process's one door-layer state, and the inactivity limit it sets.
#include "zodoor/console/door_state.h"

namespace console {

State& state() {
  static State s;
  return s;
}

int idleLimitSeconds(int idleTimeout) { return idleTimeout < 60 ? 300 : idleTimeout; }

}  // namespace console
