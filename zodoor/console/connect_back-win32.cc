// The connect-back line on Windows: Winsock's getaddrinfo, then a non-blocking connect waited
// for with select, within one time-out.
#include "zodoor/console/connect_back.h"

#include <winsock2.h>
#include <ws2tcpip.h>
// After winsock2.h, whose types it uses.
#include <afunix.h>

#include <chrono>
#include <cstring>

namespace console::connect_back {

namespace {

using Clock = std::chrono::steady_clock;

// Winsock's own text for a failure code.
std::string messageOf(int code) {
  char text[256] = {};
  DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(code), 0, text, sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == '.')) --n;
  return n > 0 ? std::string(text, n) : "error " + std::to_string(code);
}

// A socket connected to one address before deadline, or INVALID_SOCKET with the code in failure.
SOCKET connectOne(const addrinfo& to, Clock::time_point deadline, int& failure) {
  SOCKET s = socket(to.ai_family, to.ai_socktype, to.ai_protocol);
  if (s == INVALID_SOCKET) {
    failure = WSAGetLastError();
    return s;
  }
  u_long on = 1;
  ioctlsocket(s, FIONBIO, &on);
  failure = 0;
  if (connect(s, to.ai_addr, static_cast<int>(to.ai_addrlen)) != 0) {
    failure = WSAGetLastError();
    if (failure == WSAEWOULDBLOCK) {
      auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
      long us = left.count() < 0 ? 0 : static_cast<long>(left.count());
      timeval wait = {us / 1000000, us % 1000000};
      fd_set written, failed;
      FD_ZERO(&written);
      FD_ZERO(&failed);
      FD_SET(s, &written);
      FD_SET(s, &failed);
      failure = WSAETIMEDOUT;
      if (select(0, nullptr, &written, &failed, &wait) > 0) {
        int code = 0;
        int size = sizeof code;
        getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&code), &size);
        failure = FD_ISSET(s, &written) && code == 0 ? 0 : (code ? code : WSAECONNREFUSED);
      }
    }
  }
  if (failure != 0) {
    closesocket(s);
    return INVALID_SOCKET;
  }
  u_long off = 0;
  ioctlsocket(s, FIONBIO, &off);
  // Keys and their echo are small writes that should not wait for one another.
  BOOL noDelay = TRUE;
  if (to.ai_family != AF_UNIX)
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&noDelay),
               sizeof noDelay);
  SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
  return s;
}

// A socket connected to the Unix-domain socket at path (Windows 10 and later have them), or
// INVALID_SOCKET with the reason in reason.
SOCKET connectToPath(const std::string& path, Clock::time_point deadline, std::string& reason) {
  sockaddr_un at{};
  if (path.size() > kMaxSocketPath || path.size() >= sizeof at.sun_path) {
    reason = "the path is longer than " + std::to_string(kMaxSocketPath) + " bytes";
    return INVALID_SOCKET;
  }
  at.sun_family = AF_UNIX;
  std::memcpy(at.sun_path, path.data(), path.size());
  addrinfo to{};
  to.ai_family = AF_UNIX;
  to.ai_socktype = SOCK_STREAM;
  to.ai_addr = reinterpret_cast<sockaddr*>(&at);
  to.ai_addrlen = sizeof at;
  int failure = 0;
  SOCKET s = connectOne(to, deadline, failure);
  if (s == INVALID_SOCKET) reason = failure == WSAETIMEDOUT ? "" : messageOf(failure);
  return s;
}

}  // namespace

int open(const Address& address, int timeoutMs, std::string& error) {
  Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  static bool winsock = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  std::string reason = winsock ? "" : "Winsock did not start";
  addrinfo* list = nullptr;
  SOCKET s = INVALID_SOCKET;
  if (winsock && !address.path.empty()) {
    s = connectToPath(address.path, deadline, reason);
  } else if (winsock) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    int status = getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints,
                             &list);
    if (status != 0) reason = messageOf(status);
  }
  for (addrinfo* to = list; to && Clock::now() < deadline; to = to->ai_next) {
    int failure = 0;
    s = connectOne(*to, deadline, failure);
    if (s != INVALID_SOCKET) break;
    reason = failure == WSAETIMEDOUT ? "" : messageOf(failure);
  }
  if (list) freeaddrinfo(list);
  if (s != INVALID_SOCKET) return static_cast<int>(s);
  if (reason.empty()) reason = "no answer within " + std::to_string(timeoutMs / 1000) + " seconds";
  error = "Cannot connect to " + describe(address) + ": " + reason;
  return -1;
}

}  // namespace console::connect_back
