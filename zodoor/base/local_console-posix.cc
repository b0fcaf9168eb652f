// The sysop's console on POSIX: a terminal is whatever standard output's descriptor says it is.
#include "zodoor/base/local_console.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace localcon {

bool outputIsTerminal() { return isatty(STDOUT_FILENO) == 1; }

namespace {

// The bytes held back, up to a piece, as the C library's stream would hold them, but gathered
// here, since a batch run prints many short pieces and a call into the stream for each costs
// more than the gathering. (On a terminal the console sends them on at each line end.)
constexpr size_t kHeldPiece = 4096;
std::string& held() {
  static std::string bytes;
  return bytes;
}

}  // namespace

bool writeOutput(std::string_view bytes, bool) {
  std::string& h = held();
  // A piece as large as the held ones goes on as it is, after them, rather than copied.
  if (bytes.size() >= kHeldPiece)
    return flushOutput() && std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  h.append(bytes);
  return h.size() < kHeldPiece || flushOutput();
}

bool flushOutput() {
  std::string& h = held();
  const bool sent = std::fwrite(h.data(), 1, h.size(), stdout) == h.size();
  h.clear();
  return std::fflush(stdout) == 0 && sent;
}

}  // namespace localcon
