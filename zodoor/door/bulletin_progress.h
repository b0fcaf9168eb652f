// A bulletin generator's progress on the caller's screen, for the bulletins built in a visit.
#pragma once

#include "zodoor/bulletins/progress.h"

namespace bulletin_progress {

// Door mode, through the door console: texts in white until a colour is asked for; a
// generator's starting message after an empty line, in white; "Updating: " in light magenta and
// each planet in light green. Texts from the game's files show their control bytes as "?".
bulletins::Progress doorProgress();

}  // namespace bulletin_progress
