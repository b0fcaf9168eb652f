// Standard output of the exports, through the console's writer, which gives a Windows console
// characters and everything else the bytes.
#include "zospy/output.h"

#include <cerrno>

#include "zodoor/base/local_console.h"

namespace zospy {

namespace {

void sendPending(Output& out) {
  if (out.size != 0 && !out.failed &&
      !(localcon::writeOutput(std::string_view(out.pending.get(), out.size), true) &&
        localcon::flushOutput())) {
    out.failed = true;
    out.error = errno;
  }
  out.size = 0;
}

}  // namespace

void makeRoom(Output& out, size_t n) {
  sendPending(out);
  if (out.capacity < n || out.capacity < kOutputPiece) {
    out.capacity = n > kOutputPiece ? n : kOutputPiece;
    out.pending = std::make_unique_for_overwrite<char[]>(out.capacity);
  }
}

bool finish(Output& out) {
  sendPending(out);
  return !out.failed;
}

}  // namespace zospy
