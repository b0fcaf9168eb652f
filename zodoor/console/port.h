// The seam between the door console and the caller's line: a byte sink, a key source and a clock.
// The door kit plugs in the real line; tests plug in a scripted caller and a fake clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace console {

// Results of Port::readByte besides a byte 0..255.
constexpr int kReadTimeout = -1;
constexpr int kReadHangup = -2;

struct Port {
  // Sends bytes to the caller as they are (already CP437 or UTF-8); false when the line is gone.
  std::function<bool(std::string_view bytes)> send;
  // One byte from the caller, telnet commands already removed; waits at most timeoutMs
  // milliseconds (negative: no limit). kReadTimeout or kReadHangup otherwise.
  std::function<int(int timeoutMs)> readByte;
  // Milliseconds on a monotonic clock.
  std::function<int64_t()> nowMs;
  // Waits ms milliseconds (returns early when the line is gone).
  std::function<void(int ms)> sleepMs;
  // Discards bytes the caller typed ahead.
  std::function<void()> discardInput;
};

// The port the door console uses; the door kit or a test sets it.
Port& port();

}  // namespace console
