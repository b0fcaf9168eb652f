// The process's one caller port; empty until the door kit or a test sets it.
#include "zodoor/console/port.h"

namespace console {

Port& port() {
  static Port p;
  return p;
}

}  // namespace console
