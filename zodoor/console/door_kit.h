// The door kit: the start of a visit on the caller's line, the ANSI probe, and every way a
// visit ends.
#pragma once

#include <string_view>

#include "zodoor/console/visit_end.h"

namespace console {

// InitDoor: the visit starts from the command tail, the setup file and the drop file it names.
void InitDoor(std::string_view commandTail);
// DetectAnsi: probes the caller's terminal; may switch AnsiMode on, never off.
void DetectAnsi();
// ExitDoor: the goodbye lines, then back to the BBS (the line is kept) and the program ends.
[[noreturn]] void ExitDoor();

// Shows the reason ("Keyboard timeout after 4.0 minutes . . .", "Sorry, but your time has
// expired!", "Carrier lost ...") and ends the visit and the program.
[[noreturn]] void EndVisit(VisitEnd why);

}  // namespace console
