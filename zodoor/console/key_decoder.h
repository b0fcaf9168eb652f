// Keys from the caller's bytes: Enter and Backspace in their terminal forms, escape sequences
// consumed whole.
#pragma once

#include <cstdint>

namespace console {

// The Escape key pressed alone: an ESC that no other byte follows within kLoneEscapeMs.
constexpr int kEscapeKey = 27;
constexpr int kLoneEscapeMs = 50;

// One key from the caller for GetInput and the menus: 13 for Enter (CR, CR LF, CR NUL or LF,
// once), 8 for Backspace (8 or 127), kEscapeKey, printable bytes 32..126 as they are; escape
// sequences (arrow and function keys, cursor reports) and other bytes are consumed and skipped.
// kReadTimeout / kReadHangup as Port::readByte; the time-out comes at its time even while bytes
// that are no keys keep coming.
int ReadKey(int timeoutMs);

// Whether a key has come already, typed ahead of the prompt that will read it: that key is
// decoded and kept for the next ReadKey (bytes that are no keys are consumed on the way).
bool KeyWaiting();

// Forgets a byte or key read ahead, a pending CR and an unfinished control sequence.
void resetKeyDecoder();

// The port's clock in milliseconds; 0 without one.
int64_t clockMs();

}  // namespace console
