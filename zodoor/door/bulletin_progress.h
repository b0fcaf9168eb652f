// A bulletin generator's progress on the caller's screen, for the bulletins built in a visit.
#pragma once

#include "zodoor/bulletins/progress.h"

namespace bulletins {

// Door mode: an empty line and the creating message in white, then "Updating: " in light
// magenta and each planet in light green, one line each, through the door console.
Progress doorProgress();

}  // namespace bulletins
