// Keys from the caller's bytes: Enter and Backspace in their terminal forms, escape sequences
// (arrow and function keys, cursor reports) consumed whole so they never reach a prompt.
#include "zodoor/console/key_decoder.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "zodoor/console/output.h"
#include "zodoor/console/port.h"

namespace console {
namespace {

// The bytes of one escape sequence arrive together: the first one after ESC within
// kLoneEscapeMs, the rest (over a slow link) within a quarter second each. A lone ESC is
// followed by silence.
constexpr int kEscapeGapMs = 250;
// Bytes of an escape sequence read in one go; a longer one is consumed on later reads, so that
// the limits of a wait are checked however long it runs.
constexpr int kMaxEscapeBytes = 16;

struct Decoder {
  int readAhead = -1;    // a byte read while looking past ESC
  int keyAhead = -1;     // a key decoded by KeyWaiting, not yet read
  bool afterCr = false;  // the last key was a CR: a LF or NUL right after it is part of Enter
  // Inside a control sequence that went on past kMaxEscapeBytes: its parameter bytes are no
  // keys until its final byte, or a gap of kEscapeGapMs after the last of them.
  bool inSequence = false;
  int64_t sequenceByteMs = 0;
};

// The one key decoder of the process.
Decoder& decoder() {
  static Decoder d;
  return d;
}

// The work of DoWhileShown not yet done.
std::function<void()>& workWhileShown() {
  static std::function<void()> work;
  return work;
}

// The byte read ahead, else one from the port.
int readByte(int timeoutMs) {
  Decoder& d = decoder();
  if (d.readAhead >= 0) {
    int b = d.readAhead;
    d.readAhead = -1;
    return b;
  }
  if (!port().readByte) return kReadHangup;
  return port().readByte(timeoutMs);
}

// Reads the rest of an escape sequence after ESC: 0 once it is consumed, kEscapeKey for the
// Escape key alone, kReadHangup when the line went.
int skipEscape() {
  int b = readByte(kLoneEscapeMs);
  if (b == kReadTimeout) return kEscapeKey;
  if (b == kReadHangup) return b;
  if (b == 'O') {  // SS3: one more byte (F1..F4, keypad)
    b = readByte(kEscapeGapMs);
    return b == kReadHangup ? b : 0;
  }
  if (b != '[') {  // not a sequence: the byte is a key of its own
    decoder().readAhead = b;
    return 0;
  }
  for (int n = 0; n < kMaxEscapeBytes; ++n) {
    b = readByte(kEscapeGapMs);
    if (b == kReadHangup) return b;
    if (b == kReadTimeout || (b >= 0x40 && b <= 0x7e)) return 0;
  }
  decoder().inSequence = true;
  decoder().sequenceByteMs = clockMs();
  return 0;
}

// Whether b still belongs to a long control sequence (and so is no key); the sequence ends at
// its final byte, at a byte that cannot be in it, or after a gap.
bool continuesSequence(int b) {
  Decoder& d = decoder();
  if (!d.inSequence) return false;
  const int64_t now = clockMs();
  if (now - d.sequenceByteMs > kEscapeGapMs || b < 0x20 || b > 0x7e) {
    d.inSequence = false;
    return false;
  }
  d.sequenceByteMs = now;
  if (b >= 0x40) d.inSequence = false;  // the final byte
  return true;
}

}  // namespace

// The port's clock; 0 without one.
int64_t clockMs() { return port().nowMs ? port().nowMs() : 0; }

// Forgets the byte read ahead and the CR.
void resetKeyDecoder() { decoder() = Decoder{}; }

// The next key within timeoutMs (negative: no limit), after sending what is drawn.
int ReadKey(int timeoutMs) {
  flushOutput();
  if (lineLost()) return kReadHangup;
  Decoder& d = decoder();
  // A real wait, not KeyWaiting's look: the screen is on its way to the caller.
  if (timeoutMs != 0 && workWhileShown()) {
    const std::function<void()> work = std::exchange(workWhileShown(), nullptr);
    if (!KeyWaiting()) work();
  }
  if (d.keyAhead >= 0) return std::exchange(d.keyAhead, -1);
  const int64_t deadline = timeoutMs < 0 ? -1 : clockMs() + timeoutMs;
  for (;;) {
    int wait = deadline < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, deadline - clockMs()));
    int b = readByte(wait);
    if (b == kReadTimeout || b == kReadHangup) return b;
    bool afterCr = d.afterCr;
    d.afterCr = (b == '\r');
    if (continuesSequence(b)) {
      // no key
    } else if (b == '\r') {
      return '\r';
    } else if ((b == '\n' || b == 0) && afterCr) {
      // the rest of Enter
    } else if (b == '\n') {
      return '\r';
    } else if (b == 8 || b == 127) {
      return 8;
    } else if (b == 0x1b) {
      int after = skipEscape();
      if (after != 0) return after;
    } else if (b >= 32 && b <= 126) {
      return b;
    }
    // Other control bytes and bytes above 127 are no keys either. However many such bytes come,
    // the wait ends at its time.
    if (deadline >= 0 && clockMs() >= deadline) return kReadTimeout;
  }
}

void DoWhileShown(std::function<void()> work) { workWhileShown() = std::move(work); }

bool KeyWaiting() {
  Decoder& d = decoder();
  if (d.keyAhead >= 0) return true;
  const int key = ReadKey(0);
  if (key < 0) return false;
  d.keyAhead = key;
  return true;
}

}  // namespace console
