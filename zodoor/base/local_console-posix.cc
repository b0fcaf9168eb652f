// The sysop's console on POSIX: a terminal is whatever standard output's descriptor says it is.
#include "zodoor/base/local_console.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace localcon {

bool outputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

namespace {

// The bytes held back: as the C library's stream holds them (up to a line end on a terminal, a
// piece in a log), but gathered here, since a batch run prints many short pieces and a call
// into the stream for each costs more than the gathering.
constexpr size_t kHeldPiece = 4096;
std::string& held() {
  static std::string bytes;
  return bytes;
}

}  // namespace

bool writeOutput(std::string_view bytes, bool) {
  static const bool terminal = outputIsTerminal();
  std::string& h = held();
  h.append(bytes);
  if (h.size() >= kHeldPiece || (terminal && bytes.find('\n') != std::string_view::npos))
    return flushOutput();
  return true;
}

bool flushOutput() {
  std::string& h = held();
  const bool sent = std::fwrite(h.data(), 1, h.size(), stdout) == h.size();
  h.clear();
  return std::fflush(stdout) == 0 && sent;
}

}  // namespace localcon
