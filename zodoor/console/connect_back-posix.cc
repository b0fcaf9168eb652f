// The connect-back line on POSIX: getaddrinfo on a thread of its own, then a non-blocking
// connect, both within one time-out.
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "zodoor/base/dosfile.h"
#include "zodoor/console/connect_back.h"

namespace console::connect_back {

namespace {

using Clock = std::chrono::steady_clock;

// One name look-up, shared by the thread that runs it and the one that waits for it.
struct Lookup {
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool abandoned = false;  // the waiter gave up: the look-up frees its own answer
  int status = 0;
  addrinfo* list = nullptr;
};

// The addresses of address.host, or nullptr with the reason in error. getaddrinfo has no
// time-out of its own, so a look-up still running at the deadline is left to end by itself.
addrinfo* resolve(const Address& address, Clock::time_point deadline, std::string& error) {
  auto lookup = std::make_shared<Lookup>();
  std::string host = address.host;
  std::string port = std::to_string(address.port);
  std::thread([lookup, host, port] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    std::lock_guard lock(lookup->mutex);
    if (lookup->abandoned) {
      if (status == 0) freeaddrinfo(list);
      return;
    }
    lookup->status = status;
    lookup->list = status == 0 ? list : nullptr;
    lookup->done = true;
    lookup->finished.notify_one();
  }).detach();

  std::unique_lock lock(lookup->mutex);
  if (!lookup->finished.wait_until(lock, deadline, [&] { return lookup->done; })) {
    lookup->abandoned = true;
    error = "the name was not found in time";
    return nullptr;
  }
  if (lookup->status != 0) error = gai_strerror(lookup->status);
  return lookup->list;
}

// Milliseconds from now to deadline, at least 0.
int msUntil(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// A socket that the programs the door starts do not inherit. Where the system has SOCK_CLOEXEC
// the socket is made so; elsewhere (macOS) the flag is set at once after, which leaves a short
// window only for a program started by another thread meanwhile, and the door starts none then.
int uninheritedSocket(const addrinfo& to) {
#ifdef SOCK_CLOEXEC
  return socket(to.ai_family, to.ai_socktype | SOCK_CLOEXEC, to.ai_protocol);
#else
  int fd = socket(to.ai_family, to.ai_socktype, to.ai_protocol);
  if (fd >= 0 && fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
    int failure = errno;
    close(fd);
    errno = failure;
    return -1;
  }
  return fd;
#endif
}

// A connected descriptor for one address before deadline, or -1 with errno set.
int connectOne(const addrinfo& to, Clock::time_point deadline) {
  int fd = uninheritedSocket(to);
  if (fd < 0) return -1;
  int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  int result = connect(fd, to.ai_addr, to.ai_addrlen);
  int failure = result == 0 ? 0 : errno;
  if (failure == EINPROGRESS) {
    pollfd wait = {fd, POLLOUT, 0};
    int ready;
    do {
      ready = poll(&wait, 1, msUntil(deadline));
    } while (ready < 0 && errno == EINTR);
    failure = ETIMEDOUT;
    socklen_t length = sizeof failure;
    if (ready > 0 && getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &length) != 0) failure = errno;
  }
  if (failure != 0) {
    close(fd);
    errno = failure;
    return -1;
  }
  fcntl(fd, F_SETFL, flags);
  // Keys and their echo are small writes that should not wait for one another.
  int on = 1;
  if (to.ai_family != AF_UNIX) setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return fd;
}

// A descriptor connected to the Unix-domain socket at path, or -1 with the reason in reason.
int connectToPath(const std::string& path, Clock::time_point deadline, std::string& reason) {
  sockaddr_un at{};
  if (path.size() > kMaxSocketPath || path.size() >= sizeof at.sun_path) {
    reason = "the path is longer than " + std::to_string(kMaxSocketPath) + " bytes";
    return -1;
  }
  at.sun_family = AF_UNIX;
  std::memcpy(at.sun_path, path.data(), path.size());
  addrinfo to{};
  to.ai_family = AF_UNIX;
  to.ai_socktype = SOCK_STREAM;
  to.ai_addr = reinterpret_cast<sockaddr*>(&at);
  to.ai_addrlen = sizeof at;
  int fd = connectOne(to, deadline);
  if (fd < 0) reason = errno == ETIMEDOUT ? "" : std::strerror(errno);
  return fd;
}

}  // namespace

int open(const Address& address, int timeoutMs, std::string& error) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string reason;
  int fd = -1;
  if (!address.path.empty()) {
    fd = connectToPath(dos::hostPath(address.path), deadline, reason);
  } else {
    addrinfo* list = resolve(address, deadline, reason);
    for (addrinfo* to = list; to && Clock::now() < deadline; to = to->ai_next) {
      fd = connectOne(*to, deadline);
      if (fd >= 0) break;
      reason = errno == ETIMEDOUT ? "" : std::strerror(errno);
    }
    if (list) freeaddrinfo(list);
  }
  if (fd >= 0) return fd;
  if (reason.empty()) reason = "no answer within " + std::to_string(timeoutMs / 1000) + " seconds";
  error = "Cannot connect to " + describe(address) + ": " + reason;
  return -1;
}

}  // namespace console::connect_back
