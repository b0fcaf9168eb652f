// How a prompt ends the visit: through the door kit's EndVisit, or a test's handler in its place.
#include "zodoor/console/visit_end.h"

#include "zodoor/console/door_kit.h"
#include "zodoor/console/output.h"

namespace console {
namespace {

VisitEndHandler visitEndHandler = nullptr;

}  // namespace

// The test's handler when one is set, else the door kit's end of visit.
void endVisitFromPrompt(VisitEnd why) {
  flushOutput();
  if (visitEndHandler) visitEndHandler(why);
  EndVisit(why);
}

// Replaces the end of visit (tests).
void setVisitEndHandler(VisitEndHandler handler) { visitEndHandler = handler; }

}  // namespace console
