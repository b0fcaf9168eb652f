// How a prompt ends the visit: through the door kit's EndVisit, or a test's handler in its place.
#pragma once

namespace console {

// Why the door kit ends a visit from inside a prompt.
enum class VisitEnd { IdleTimeout, TimeExpired, CarrierLost };

// Sends what is gathered, then ends the visit for why.
[[noreturn]] void endVisitFromPrompt(VisitEnd why);

// A handler called in place of EndVisit; it must not return (tests throw). nullptr restores
// the door kit's EndVisit.
using VisitEndHandler = void (*)(VisitEnd why);
void setVisitEndHandler(VisitEndHandler handler);

}  // namespace console
