// The sysop's console on POSIX: a terminal is whatever standard output's descriptor says it is.
#include "zodoor/base/local_console.h"

#include <unistd.h>

namespace localcon {

bool outputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

}  // namespace localcon
