// The door kit: the start of a visit on the caller's line, the ANSI probe, and every way a
// visit ends.
#pragma once

#include <string_view>

#include "zodoor/console/visit_end.h"

namespace door {

void InitDoor(std::string_view commandTail);
void DetectAnsi();
[[noreturn]] void ExitDoor(std::string_view mode);

// Shows the reason ("Keyboard timeout after 4.0 minutes . . .", "Sorry, but your time has
// expired!", "Carrier lost ...") and ends the visit and the program.
[[noreturn]] void EndVisit(VisitEnd why);

}  // namespace door
