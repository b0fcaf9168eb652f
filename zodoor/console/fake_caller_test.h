// A scripted caller on a fake clock for the console's tests: records every write, hands out
// keys at set times, and turns the end of a visit into an exception.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "zodoor/console/door_state.h"
#include "zodoor/console/output.h"
#include "zodoor/console/port.h"
#include "zodoor/console/visit_end.h"

namespace console::testing {

struct VisitEnded {
  VisitEnd why;
};

[[noreturn]] inline void throwVisitEnded(VisitEnd why) { throw VisitEnded{why}; }

struct FakeCaller {
  struct Key {
    int64_t atMs;
    int byte;
  };
  std::vector<std::string> writes;
  std::deque<Key> keys;
  int64_t now = 0;
  int64_t slept = 0;
  int discards = 0;
  int64_t hangUpAtMs = -1;  // the caller hangs up then; -1: never
  bool sendFails = false;

  // A door state of an ANSI colour caller, a clean console and this caller as the port.
  FakeCaller() {
    state() = State{};
    state().AnsiMode = true;
    state().ColorMode = true;
    state().IdleTimeout = 240;
    resetConsole();
    setVisitEndHandler(&throwVisitEnded);
    Port& p = port();
    p.send = [this](std::string_view bytes) {
      if (sendFails) return false;
      writes.emplace_back(bytes);
      return true;
    };
    p.readByte = [this](int timeoutMs) { return readByte(timeoutMs); };
    p.nowMs = [this] { return now; };
    p.sleepMs = [this](int ms) {
      now += ms;
      slept += ms;
    };
    p.discardInput = [this] {
      ++discards;
      while (!keys.empty() && keys.front().atMs <= now) keys.pop_front();
    };
  }
  ~FakeCaller() {
    port() = Port{};
    setVisitEndHandler(nullptr);
  }

  // Keys typed at time atMs (all at once).
  void type(std::string_view bytes, int64_t atMs = 0) {
    for (unsigned char b : bytes) keys.push_back({atMs, b});
  }

  int readByte(int timeoutMs) {
    if (!keys.empty() && keys.front().atMs <= now) {
      int b = keys.front().byte;
      keys.pop_front();
      return b;
    }
    int64_t until = timeoutMs < 0 ? INT64_MAX : now + timeoutMs;
    if (!keys.empty() && keys.front().atMs <= until) {
      now = keys.front().atMs;
      return readByte(0);
    }
    // Waiting without a limit for keys that never come would hang the test: a hang-up.
    if ((hangUpAtMs >= 0 && hangUpAtMs <= until) || timeoutMs < 0) {
      if (hangUpAtMs > now) now = hangUpAtMs;
      return kReadHangup;
    }
    now = until;
    return kReadTimeout;
  }

  // The writes so far, after what the console holds is sent, as the next wait would send it.
  const std::vector<std::string>& flushed() {
    flushOutput();
    return writes;
  }
  // Everything sent, in order, after what the console holds is sent.
  std::string sent() {
    flushOutput();
    std::string all;
    for (const std::string& w : writes) all += w;
    return all;
  }
  void clearSent() { writes.clear(); }
};

}  // namespace console::testing
