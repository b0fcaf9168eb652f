// The door console's output: bytes gathered until the door waits and sent to the caller in one write.
#include "zodoor/console/output.h"

#include <string>

#include "zodoor/base/cp437.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/key_decoder.h"
#include "zodoor/console/port.h"
#include "zodoor/console/screen_model.h"

namespace console {
namespace {

// Bytes gathered before they go out without a wait.
constexpr size_t kFullBuffer = 64 * 1024;

struct Output {
  std::string pending;
  int depth = 0;
  bool lost = false;
};

// The one output of the process.
Output& output() {
  static Output o;
  return o;
}

}  // namespace

// Opens a batch.
OutputBatch::OutputBatch() { ++output().depth; }

// What is gathered waits for the door to wait for the caller (every wait sends it first), so
// that a screen drawn by many operations goes out in one write. A local visit has no line to
// spare writes on, and its status line is drawn with each operation's output, which a console
// (Windows' above all) shows best a write at a time.
OutputBatch::~OutputBatch() {
  if (--output().depth == 0 && state().local) flushOutput();
}

// Gathers bytes; the model sees them and keeps the bottom-right cell out. A full buffer goes at
// once, also in the middle of an operation (a screen file sent whole is one).
void emit(std::string_view cp437) {
  // Outside any operation, bytes still go out in one write.
  OutputBatch batch;
  feed(screenModel(), cp437, &output().pending);
  if (output().pending.size() >= kFullBuffer) flushOutput();
}

// One send of what is gathered, as UTF-8 when the terminal wants it.
bool flushOutput() {
  Output& o = output();
  if (o.pending.empty()) return !o.lost;
  std::string bytes = state().utf8 ? cp437::toUtf8(o.pending) : std::move(o.pending);
  o.pending.clear();
  if (o.lost) return false;
  Port& p = port();
  if (p.send && !p.send(bytes)) o.lost = true;
  return !o.lost;
}

// Whether a send has failed.
bool lineLost() { return output().lost; }

// A fresh console: nothing gathered, line up, keys and screen forgotten.
void resetConsole() {
  Output& o = output();
  o.pending.clear();
  o.lost = false;
  resetKeyDecoder();
  resetScreen(screenModel());
}

}  // namespace console
