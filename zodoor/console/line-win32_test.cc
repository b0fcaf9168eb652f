// The caller's line on Windows: a loopback socket pair for the shared line tests, a pipe on
// standard input through the reader thread, and the check of a socket handle.
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>

// Apart from the Windows headers, so that sorting leaves winsock2.h first.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "zodoor/console/line.h"
#include "zodoor/console/line_fixture.h"

namespace console::line {

namespace {

SOCKET socketOf(std::intptr_t end) { return static_cast<SOCKET>(end); }

int numberOf(HANDLE handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }

// The two ends of a connection over 127.0.0.1, as a BBS's caller is connected; plain: the
// sockets are made without the overlapped flag (WSASocket with no flags), as some hosts make them.
struct SocketPair {
  SOCKET door = INVALID_SOCKET;
  SOCKET caller = INVALID_SOCKET;
};
SocketPair connectedPair(bool plain) {
  WSADATA data;
  EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  auto newSocket = [plain] {
    return plain ? WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, 0)
                 : socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  };
  SOCKET listener = newSocket();
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(listen(listener, 1), 0);
  EXPECT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
  SocketPair pair;
  pair.caller = newSocket();
  EXPECT_EQ(connect(pair.caller, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  pair.door = accept(listener, nullptr, nullptr);
  EXPECT_NE(pair.door, INVALID_SOCKET);
  closesocket(listener);
  return pair;
}

}  // namespace

namespace testing {

// Connected over 127.0.0.1, as a BBS's caller is.
CallerSocket::CallerSocket() {
  const SocketPair pair = connectedPair(false);
  door_ = static_cast<std::intptr_t>(pair.door);
  caller_ = static_cast<std::intptr_t>(pair.caller);
}

CallerSocket::~CallerSocket() {
  closesocket(socketOf(door_));
  hangUp();
}

void CallerSocket::send(const std::string& bytes) {
  ASSERT_EQ(::send(socketOf(caller_), bytes.data(), static_cast<int>(bytes.size()), 0),
            static_cast<int>(bytes.size()));
}

std::string CallerSocket::receive() {
  char buf[256];
  int n = recv(socketOf(caller_), buf, sizeof buf, 0);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

void CallerSocket::hangUp() {
  if (caller_ != -1) closesocket(socketOf(caller_));
  caller_ = -1;
}

int64_t cpuMs() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ms = [](FILETIME t) {
    return static_cast<int64_t>((static_cast<uint64_t>(t.dwHighDateTime) << 32) |
                                t.dwLowDateTime) / 10000;
  };
  return ms(kernel) + ms(user);
}

}  // namespace testing

namespace {

// The line over a pipe of size bytes (0: the system's) on standard input; writer is its other
// end.
Port lineOnAPipe(DWORD size, HANDLE& writer) {
  HANDLE reader;
  EXPECT_TRUE(CreatePipe(&reader, &writer, nullptr, size));
  HANDLE standardInput = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, reader);
  Port port = open({0, 1, false, 2000});
  SetStdHandle(STD_INPUT_HANDLE, standardInput);
  return port;
}

TEST(PipeLine, EndOfInputAndDiscard) {
  HANDLE writer;
  Port port = lineOnAPipe(0, writer);
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(writer, "typed ahead", 11, &written, nullptr));
  Sleep(100);  // the reader thread takes it in
  port.discardInput();
  EXPECT_EQ(port.readByte(50), kReadTimeout);
  ASSERT_TRUE(WriteFile(writer, "\xff", 1, &written, nullptr));  // no telnet on standard input
  EXPECT_EQ(port.readByte(2000), 0xff);
  CloseHandle(writer);
  EXPECT_EQ(port.readByte(-1), kReadHangup);
}

// A caller who sends faster than the door reads is held back by the line, not kept in memory:
// while the door reads nothing or pauses, the sender soon stops getting bytes in; every byte
// still comes through, in order, once the door reads.
TEST(PipeLine, ACallerAheadOfTheDoorIsHeldBackByTheLine) {
  HANDLE writer;
  Port port = lineOnAPipe(4096, writer);
  constexpr size_t kSent = 4 << 20;
  std::atomic<size_t> taken{0};
  std::thread sender([&] {
    std::string piece(4096, '\0');
    for (size_t at = 0; at < kSent; at += piece.size()) {
      for (size_t i = 0; i < piece.size(); ++i) piece[i] = static_cast<char>((at + i) % 251);
      DWORD written = 0;
      if (!WriteFile(writer, piece.data(), static_cast<DWORD>(piece.size()), &written, nullptr))
        return;
      taken += written;
    }
  });
  // The sender goes on until the line takes no more; a quarter second without progress is
  // taken as that.
  for (size_t before = SIZE_MAX; taken != before && taken < kSent;) {
    before = taken;
    Sleep(250);
  }
  EXPECT_LT(taken.load(), size_t{1} << 20);
  // A pause of the door's, which sees a hang-up meanwhile, holds back no less.
  port.sleepMs(500);
  EXPECT_LT(taken.load(), size_t{1} << 20);
  for (size_t n = 0; n < kSent; ++n) {
    const int b = port.readByte(2000);
    ASSERT_EQ(b, static_cast<int>(n % 251)) << n;
  }
  sender.join();
  CloseHandle(writer);
  EXPECT_EQ(port.readByte(-1), kReadHangup);
}

// A socket made without the overlapped flag (WSASocket with no flags, as some hosts make them)
// blocks a plain read: the line still waits no longer than asked, takes keys, sends and sees
// the hang-up.
TEST(PlainSocketLine, WaitsKeysOutputAndHangUp) {
  const auto [door, caller] = connectedPair(true);
  ASSERT_NE(door, INVALID_SOCKET);
  Port port = open({static_cast<int>(door), static_cast<int>(door), true, 2000});
  int64_t start = port.nowMs();
  EXPECT_EQ(port.readByte(300), kReadTimeout);
  EXPECT_LT(port.nowMs() - start, 2000);
  ASSERT_EQ(::send(caller, "k\xff\xfb\x01", 4, 0), 4);
  EXPECT_EQ(port.readByte(2000), 'k');
  EXPECT_TRUE(port.send("ok\xff"));
  char got[8] = {};
  ASSERT_EQ(recv(caller, got, sizeof got, 0), 4);
  EXPECT_EQ(std::string(got, 4), "ok\xff\xff");
  closesocket(caller);
  EXPECT_EQ(port.readByte(5000), kReadHangup);
  closesocket(door);
}

// A caller who reads a large screen slowly but steadily is no stalled one, however long the
// whole screen takes: only a line that takes nothing for the stall limit is gone.
TEST(WinsockLine, ACallerWhoReadsSlowlyIsNoStalledOne) {
  const auto [door, caller] = connectedPair(false);
  ASSERT_NE(door, INVALID_SOCKET);
  // Small buffers, so that the screen goes only as fast as the caller reads it.
  const int small = 8192;
  const DWORD readWaitMs = 2000;
  setsockopt(door, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&small), sizeof small);
  setsockopt(caller, SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&small), sizeof small);
  setsockopt(caller, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&readWaitMs),
             sizeof readWaitMs);
  Port port = open({static_cast<int>(door), static_cast<int>(door), false, 300});
  const std::string screen(512 * 1024, 'a');
  size_t received = 0;
  std::thread reader([&] {
    char piece[8192];
    while (received < screen.size()) {
      Sleep(10);
      const int n = recv(caller, piece, sizeof piece, 0);
      if (n <= 0) return;
      received += static_cast<size_t>(n);
    }
  });
  const int64_t start = port.nowMs();
  EXPECT_TRUE(port.send(screen));
  reader.join();
  EXPECT_EQ(received, screen.size());
  // The screen took longer than the stall limit, or the test shows nothing.
  EXPECT_GT(port.nowMs() - start, 300);
  closesocket(caller);
  closesocket(door);
}

TEST(SocketHandle, WhatIsNoSocketSaysSo) {
  HANDLE reader, writer;
  ASSERT_TRUE(CreatePipe(&reader, &writer, nullptr, 0));
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  EXPECT_EQ(socketProblem(numberOf(reader)), "is not a socket");
  EXPECT_EQ(socketProblem(numberOf(event)), "is not a socket");
  EXPECT_EQ(socketProblem(0x7ffff0), "is not open");
  EXPECT_EQ(socketProblem(0), "is not open");
  testing::CallerSocket pair;
  EXPECT_EQ(socketProblem(pair.doorEnd()), "");
  CloseHandle(reader);
  CloseHandle(writer);
  CloseHandle(event);
}

}  // namespace
}  // namespace console::line
