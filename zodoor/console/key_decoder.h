// Keys from the caller's bytes: Enter and Backspace in their terminal forms, escape sequences
// consumed whole.
#pragma once

#include <cstdint>
#include <functional>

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

// Work that shows nothing, for the door to do at the next wait for a key, once what it drew is
// on the caller's screen: a screen reads there what its keys may ask for next while the caller
// looks at it, rather than after the key. It is done once, and not at all when a key has been
// typed ahead by then (that key's own work reads what it needs).
void DoWhileShown(std::function<void()> work);

// Forgets a byte or key read ahead, a pending CR and an unfinished control sequence.
void resetKeyDecoder();

// The port's clock in milliseconds; 0 without one.
int64_t clockMs();

}  // namespace console
