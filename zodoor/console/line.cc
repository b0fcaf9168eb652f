// The caller's line as the door console's port: telnet commands taken out of what comes, 0xFF
// doubled in what goes, reads with time-outs and the discard, over the host's waits.
#include "zodoor/console/line.h"
#include "zodoor/console/line_host.h"

#include "zodoor/console/telnet.h"

namespace console::line {

namespace {

// The most one discard throws away, so that an endless stream cannot hold it.
constexpr size_t kDiscardLimit = 1 << 16;

struct Received {
  bool telnet = false;
  telnet::Filter filter;
  std::string pending;  // caller's bytes received and not yet taken
  size_t taken = 0;
};

Received received;

// Adds bytes as they came from the line to pending.
void take(std::string_view bytes) {
  if (received.taken == received.pending.size()) {
    received.pending.clear();
    received.taken = 0;
  }
  if (received.telnet) {
    telnet::strip(received.filter, bytes, received.pending);
  } else {
    received.pending.append(bytes);
  }
}

// Reads what the line has ready into pending; false when nothing came (time-out or lost).
bool fill(int64_t deadline) {
  std::string bytes;
  if (!host::receive(deadline, bytes)) return false;
  take(bytes);
  return true;
}

// One byte of the caller's, kReadTimeout after timeoutMs, kReadHangup once the line is gone.
int readByte(int timeoutMs) {
  int64_t deadline = timeoutMs < 0 ? -1 : host::nowMs() + timeoutMs;
  for (;;) {
    if (received.taken < received.pending.size())
      return static_cast<unsigned char>(received.pending[received.taken++]);
    if (host::lost()) return kReadHangup;
    if (!fill(deadline) && host::lost()) return kReadHangup;
    // What came may have been telnet commands alone: a stream of them ends the wait at its
    // time all the same.
    if (received.taken == received.pending.size() && deadline >= 0 && host::nowMs() >= deadline)
      return kReadTimeout;
  }
}

// Sends bytes to the caller, 0xFF doubled on a telnet line.
bool send(std::string_view bytes) {
  if (host::lost()) return false;
  if (received.telnet) return host::write(telnet::escape(bytes));
  return host::write(bytes);
}

// Waits ms milliseconds, or less when the line goes.
void sleepMs(int ms) {
  int64_t deadline = host::nowMs() + (ms < 0 ? 0 : ms);
  while (!host::lost() && host::nowMs() < deadline) {
    // Only a hang-up of the line or a signal ends the wait early; typed keys stay queued.
    std::string arrived;
    bool hungUp = host::awaitHangUp(deadline, arrived);
    if (!arrived.empty()) take(arrived);
    if (hungUp) {
      // Keys typed before the hang-up are kept for the next read, which reports the loss.
      while (fill(0)) {
      }
      return;
    }
  }
}

// Throws away what the caller typed ahead.
void discardInput() {
  received.pending.clear();
  received.taken = 0;
  size_t dropped = 0;
  while (dropped < kDiscardLimit && fill(0)) {
    dropped += received.pending.size();
    received.pending.clear();
  }
}

}  // namespace

Port open(const Options& options) {
  received = Received{};
  received.telnet = options.telnet;
  host::open(options);
  Port port;
  port.send = send;
  port.readByte = readByte;
  port.nowMs = host::nowMs;
  port.sleepMs = sleepMs;
  port.discardInput = discardInput;
  return port;
}

bool gone() { return host::lost(); }

void sendFinal(std::string_view bytes) {
  host::writeFinal(received.telnet ? telnet::escape(bytes) : std::string(bytes));
}

}  // namespace console::line
