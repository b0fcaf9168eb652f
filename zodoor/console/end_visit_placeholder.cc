// Placeholder until the door kit's end of visit lands (delete this file then): ends the program.
#include <cstdlib>

#include "zodoor/console/console.h"

namespace door {

void EndVisit(VisitEnd) { std::exit(0); }

}  // namespace door
