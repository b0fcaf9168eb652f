// The caller's line on POSIX: poll() with time-outs on the line and on the signal wake pipe.
#include "zodoor/console/line.h"
#include "zodoor/console/line_host.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "zodoor/console/terminal.h"

namespace console::line {

namespace {

#ifdef POLLRDHUP
constexpr short kPeerClosed = POLLRDHUP;
#else
constexpr short kPeerClosed = 0;
#endif

struct Line {
  Options options;
  bool lost = false;
};

Line line;

// Whether the line is gone, a hang-up signal counting as its loss.
bool checkSignal() {
  if (terminal::signalled()) line.lost = true;
  return line.lost;
}

// Milliseconds left until deadline for poll(); -1 for no deadline.
int remainingMs(int64_t deadline) {
  if (deadline < 0) return -1;
  int64_t left = deadline - host::nowMs();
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

}  // namespace

namespace host {

void open(const Options& options) {
  line = Line{};
  line.options = options;
}

// The port's clock: milliseconds that only go forward.
int64_t nowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

bool lost() { return checkSignal(); }

bool receive(int64_t deadline, std::string& bytes) {
  short revents = waitFor(line.options.inFd, POLLIN | kPeerClosed, deadline);
  if (line.lost || revents == 0) return false;
  char buf[4096];
  ssize_t n = read(line.options.inFd, buf, sizeof buf);
  if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) return false;
  if (n <= 0) {
    line.lost = true;
    return false;
  }
  bytes.append(buf, static_cast<size_t>(n));
  return true;
}

bool awaitHangUp(int64_t deadline, std::string&) {
  short revents = waitFor(line.options.inFd, kPeerClosed, deadline);
  return revents & (POLLHUP | POLLERR | POLLNVAL | kPeerClosed);
}

bool write(std::string_view bytes) {
  while (!bytes.empty()) {
    if (checkSignal()) return false;
    short revents = waitFor(line.options.outFd, POLLOUT, nowMs() + line.options.stallLimitMs);
    if (line.lost || !(revents & POLLOUT) || (revents & (POLLERR | POLLHUP | POLLNVAL))) {
      line.lost = true;
      return false;
    }
    // Small pieces: a blocking descriptor that polled writable takes them without waiting.
    size_t piece = bytes.size() < 512 ? bytes.size() : 512;
    ssize_t n = ::write(line.options.outFd, bytes.data(), piece);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      line.lost = true;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void writeFinal(std::string_view rest) {
  constexpr int kFinalWaitMs = 200;
  while (!rest.empty()) {
    pollfd fd = {line.options.outFd, POLLOUT, 0};
    if (poll(&fd, 1, kFinalWaitMs) <= 0 || !(fd.revents & POLLOUT)) return;
    ssize_t n = ::write(line.options.outFd, rest.data(), rest.size() < 512 ? rest.size() : 512);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    rest.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace host

std::string socketProblem(int fd) {
  struct stat st {};
  if (fd < 0 || fcntl(fd, F_GETFD) == -1 || fstat(fd, &st) != 0) return "is not open";
  // A pipe or terminal would be read as a socket that never speaks, until the idle limit.
  return S_ISSOCK(st.st_mode) ? std::string() : "is not a socket";
}

bool runsAsRoot() { return geteuid() == 0; }

bool standardIoCarriesACaller() {
  auto carries = [](int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0) return false;
    return S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || (S_ISCHR(st.st_mode) && isatty(fd));
  };
  return carries(STDIN_FILENO) && carries(STDOUT_FILENO);
}

}  // namespace console::line
