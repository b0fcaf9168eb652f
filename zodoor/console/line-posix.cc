// The caller's line on POSIX: poll() with time-outs on the line and on the signal wake pipe.
#include "zodoor/console/line.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>

#include "zodoor/console/telnet.h"
#include "zodoor/console/terminal.h"

namespace door::line {

namespace {

#ifdef POLLRDHUP
constexpr short kPeerClosed = POLLRDHUP;
#else
constexpr short kPeerClosed = 0;
#endif

// The most one discard throws away, so that an endless stream cannot hold it.
constexpr size_t kDiscardLimit = 1 << 16;

struct Line {
  Options options;
  telnet::Filter filter;
  std::string pending;  // caller's bytes received and not yet taken
  size_t taken = 0;
  bool lost = false;
};

Line line;

// The port's clock: milliseconds that only go forward.
int64_t monotonicMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Whether the line is gone, a hang-up signal counting as its loss.
bool checkSignal() {
  if (terminal::signalled()) line.lost = true;
  return line.lost;
}

// Milliseconds left until deadline for poll(); -1 for no deadline.
int remainingMs(int64_t deadline) {
  if (deadline < 0) return -1;
  int64_t left = deadline - monotonicMs();
  return left < 0 ? 0 : static_cast<int>(left > 1 << 30 ? 1 << 30 : left);
}

// Waits for the line (events) or a signal until deadline; the line's revents, 0 on time-out.
short waitFor(int fd, short events, int64_t deadline) {
  for (;;) {
    if (checkSignal()) return 0;
    pollfd fds[2] = {{fd, events, 0}, {terminal::wakeFd(), POLLIN, 0}};
    int n = poll(fds, terminal::wakeFd() >= 0 ? 2 : 1, remainingMs(deadline));
    if (n < 0) {
      if (errno == EINTR) continue;
      line.lost = true;
      return 0;
    }
    if (n == 0) return 0;
    if (fds[1].revents) {
      checkSignal();
      return 0;
    }
    return fds[0].revents;
  }
}

// Reads what the line has ready into pending; false when nothing came (time-out or lost).
bool fill(int64_t deadline) {
  short revents = waitFor(line.options.inFd, POLLIN | kPeerClosed, deadline);
  if (line.lost || revents == 0) return false;
  char buf[4096];
  ssize_t n = read(line.options.inFd, buf, sizeof buf);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return false;
  if (n <= 0) {
    line.lost = true;
    return false;
  }
  if (line.taken == line.pending.size()) {
    line.pending.clear();
    line.taken = 0;
  }
  if (line.options.telnet) {
    telnet::strip(line.filter, std::string_view(buf, static_cast<size_t>(n)), line.pending);
  } else {
    line.pending.append(buf, static_cast<size_t>(n));
  }
  return true;
}

// One byte of the caller's, kReadTimeout after timeoutMs, kReadHangup once the line is gone.
int readByte(int timeoutMs) {
  int64_t deadline = timeoutMs < 0 ? -1 : monotonicMs() + timeoutMs;
  for (;;) {
    if (line.taken < line.pending.size())
      return static_cast<unsigned char>(line.pending[line.taken++]);
    if (checkSignal()) return kReadHangup;
    if (!fill(deadline)) {
      if (line.lost) return kReadHangup;
      if (deadline >= 0 && monotonicMs() >= deadline) return kReadTimeout;
    }
  }
}

// Writes every byte; a line that takes none for the stall limit, or fails, is lost.
bool writeAll(std::string_view bytes) {
  while (!bytes.empty()) {
    if (checkSignal()) return false;
    short revents = waitFor(line.options.outFd, POLLOUT,
                            monotonicMs() + line.options.stallLimitMs);
    if (line.lost || !(revents & POLLOUT) || (revents & (POLLERR | POLLHUP | POLLNVAL))) {
      line.lost = true;
      return false;
    }
    // Small pieces: a blocking descriptor that polled writable takes them without waiting.
    size_t piece = bytes.size() < 512 ? bytes.size() : 512;
    ssize_t n = write(line.options.outFd, bytes.data(), piece);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      line.lost = true;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Sends bytes to the caller, 0xFF doubled on a telnet line.
bool send(std::string_view bytes) {
  if (line.lost) return false;
  if (line.options.telnet) return writeAll(telnet::escape(bytes));
  return writeAll(bytes);
}

// Waits ms milliseconds, or less when the line goes.
void sleepMs(int ms) {
  int64_t deadline = monotonicMs() + (ms < 0 ? 0 : ms);
  while (!line.lost && monotonicMs() < deadline) {
    // Only a hang-up of the line or a signal ends the wait early; typed keys stay queued.
    short revents = waitFor(line.options.inFd, kPeerClosed, deadline);
    if (revents & (POLLHUP | POLLERR | POLLNVAL | kPeerClosed)) {
      // Keys typed before the hang-up are kept for the next read, which reports the loss.
      while (fill(0)) {
      }
      return;
    }
  }
}

// Throws away what the caller typed ahead.
void discardInput() {
  line.pending.clear();
  line.taken = 0;
  size_t dropped = 0;
  while (dropped < kDiscardLimit && fill(0)) {
    dropped += line.pending.size();
    line.pending.clear();
  }
}

}  // namespace

Port open(const Options& options) {
  line = Line{};
  line.options = options;
  Port port;
  port.send = send;
  port.readByte = readByte;
  port.nowMs = monotonicMs;
  port.sleepMs = sleepMs;
  port.discardInput = discardInput;
  return port;
}

bool isOpen(int fd) { return fd >= 0 && fcntl(fd, F_GETFD) != -1; }

bool gone() { return checkSignal(); }

void sendFinal(std::string_view bytes) {
  constexpr int kFinalWaitMs = 200;
  std::string out = line.options.telnet ? telnet::escape(bytes) : std::string(bytes);
  std::string_view rest = out;
  while (!rest.empty()) {
    pollfd fd = {line.options.outFd, POLLOUT, 0};
    if (poll(&fd, 1, kFinalWaitMs) <= 0 || !(fd.revents & POLLOUT)) return;
    ssize_t n = write(line.options.outFd, rest.data(), rest.size() < 512 ? rest.size() : 512);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    rest.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace door::line
