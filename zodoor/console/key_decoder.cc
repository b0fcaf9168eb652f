// Keys from the caller's bytes: Enter and Backspace in their terminal forms, escape sequences
// (arrow and function keys, cursor reports) consumed whole so they never reach a prompt.
#include "zodoor/console/key_decoder.h"

#include <algorithm>
#include <cstdint>

#include "zodoor/console/output.h"
#include "zodoor/console/port.h"

namespace console {
namespace {

// The bytes of one escape sequence arrive together: the first one after ESC within
// kLoneEscapeMs, the rest (over a slow link) within a quarter second each. A lone ESC is
// followed by silence.
constexpr int kEscapeGapMs = 250;
// Longest escape sequence consumed; beyond it the bytes are read as keys again.
constexpr int kMaxEscapeBytes = 16;

struct Decoder {
  int readAhead = -1;    // a byte read while looking past ESC
  bool afterCr = false;  // the last key was a CR: a LF or NUL right after it is part of Enter
};

// The one key decoder of the process.
Decoder& decoder() {
  static Decoder d;
  return d;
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
  return 0;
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
  const int64_t deadline = timeoutMs < 0 ? -1 : clockMs() + timeoutMs;
  Decoder& d = decoder();
  for (;;) {
    int wait = deadline < 0 ? -1 : static_cast<int>(std::max<int64_t>(0, deadline - clockMs()));
    int b = readByte(wait);
    if (b == kReadTimeout || b == kReadHangup) return b;
    bool afterCr = d.afterCr;
    d.afterCr = (b == '\r');
    if (b == '\r') return '\r';
    if ((b == '\n' || b == 0) && afterCr) continue;
    if (b == '\n') return '\r';
    if (b == 8 || b == 127) return 8;
    if (b == 0x1b) {
      int after = skipEscape();
      if (after != 0) return after;
      continue;
    }
    if (b >= 32 && b <= 126) return b;
    // Other control bytes and bytes above 127 are no keys.
  }
}

}  // namespace console
