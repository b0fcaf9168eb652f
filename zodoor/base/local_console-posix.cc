// The sysop's console on POSIX: a terminal is whatever standard output's descriptor says it is.
#include "zodoor/base/local_console.h"

#include <cstdio>
#include <unistd.h>

namespace localcon {

bool outputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

bool writeOutput(std::string_view bytes, bool) {
  return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

}  // namespace localcon
