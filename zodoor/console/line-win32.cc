// The caller's line on Windows: an inherited socket through Winsock where Winsock takes it (and
// where it does not, as under wine, through ReadFile on a reader thread and overlapped
// WriteFile), the console through its key events, and a pipe or file through a reader thread;
// every wait is a wait with a time-out on the line and on the console-event wake.
#include <winsock2.h>
// After winsock2.h, which must come first.
#include <windows.h>

#include <optional>
#include <string>

#include "zodoor/base/local_console.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/line.h"
#include "zodoor/console/line_host.h"
#include "zodoor/console/terminal.h"

namespace console::line {

namespace {

// How long the last bytes of a visit may take to go.
constexpr DWORD kFinalWaitMs = 200;
constexpr DWORD kSocketChunk = 4096;
// The most the reader thread holds for the door before it reads on: a caller who sends faster
// than the door takes keys is held back by the line, as on POSIX, not kept in memory.
constexpr size_t kMostWaiting = 64 * 1024;

// Winsock: a socket that Winsock takes, made with or without the overlapped flag. Handle: a
// socket handle that Winsock refuses but ReadFile and WriteFile take (an inherited one under
// wine), read on a thread of its own since a handle made without the overlapped flag blocks
// its reader.
enum class Kind { Winsock, Handle, Console, Stream };
enum class Wait { Ready, Timeout, Stopped };

// What the reader thread of a socket handle, pipe or file has read and not yet handed over.
struct StreamShare {
  HANDLE input = INVALID_HANDLE_VALUE;
  bool socket = false;  // reads with an OVERLAPPED, which a socket handle of either kind takes
  CRITICAL_SECTION lock;
  HANDLE ready = nullptr;  // set while bytes or the end wait to be taken
  HANDLE room = nullptr;   // set while fewer than kMostWaiting bytes wait
  std::string bytes;
  bool ended = false;
};

struct Line {
  Options options;
  bool lost = false;
  Kind kind = Kind::Stream;
  HANDLE in = INVALID_HANDLE_VALUE;
  HANDLE out = INVALID_HANDLE_VALUE;
  bool outConsole = false;
  // Kept for the life of the process: a write under way or the reader thread may still use
  // them while the program ends.
  OVERLAPPED* write = nullptr;
  StreamShare* stream = nullptr;
  HANDLE socketEvent = nullptr;  // Winsock: set by the socket's network events while waited on
};

Line line;

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(static_cast<intptr_t>(fd)); }

HANDLE newEvent() { return CreateEventW(nullptr, TRUE, FALSE, nullptr); }

// Whether the line is gone, a console event counting as its loss.
bool checkSignal() {
  if (terminal::signalled()) line.lost = true;
  return line.lost;
}

DWORD remainingMs(int64_t deadline) {
  if (deadline < 0) return INFINITE;
  int64_t left = deadline - host::nowMs();
  return left < 0 ? 0 : static_cast<DWORD>(left > (1 << 30) ? (1 << 30) : left);
}

// Waits for object or a console event until deadline.
Wait waitFor(HANDLE object, int64_t deadline) {
  if (checkSignal()) return Wait::Stopped;
  int wakeFd = terminal::wakeFd();
  HANDLE objects[2] = {object, wakeFd >= 0 ? handleOf(wakeFd) : nullptr};
  DWORD woke = WaitForMultipleObjects(wakeFd >= 0 ? 2 : 1, objects, FALSE, remainingMs(deadline));
  if (woke == WAIT_OBJECT_0) return Wait::Ready;
  if (woke == WAIT_TIMEOUT) return Wait::Timeout;
  if (woke != WAIT_OBJECT_0 + 1) line.lost = true;
  checkSignal();
  return Wait::Stopped;
}

// Waits until deadline, or a console event, leaving the line alone.
void awaitConsoleEvent(int64_t deadline) {
  if (checkSignal()) return;
  const int wakeFd = terminal::wakeFd();
  if (wakeFd >= 0) {
    WaitForSingleObject(handleOf(wakeFd), remainingMs(deadline));
  } else {
    Sleep(remainingMs(deadline));
  }
  checkSignal();
}

bool lose() {
  line.lost = true;
  return false;
}

void clearOverlapped(OVERLAPPED& overlapped) {
  HANDLE event = overlapped.hEvent;
  overlapped = OVERLAPPED{};
  overlapped.hEvent = event;
}

SOCKET socketOf(HANDLE handle) { return reinterpret_cast<SOCKET>(handle); }

// The socket type of handle number fd as Winsock tells it; nullopt where Winsock does not take
// the handle (not a socket, or an inherited one under wine).
std::optional<int> socketType(int fd) {
  static bool winsock = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  int type = 0;
  int size = sizeof type;
  if (!winsock || getsockopt(socketOf(handleOf(fd)), SOL_SOCKET, SO_TYPE,
                             reinterpret_cast<char*>(&type), &size) != 0)
    return std::nullopt;
  return type;
}

bool winsockTakes(int fd) { return socketType(fd).has_value(); }

// Whether the socket has bytes or the hang-up now, without waiting.
bool socketReadableNow() {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(socketOf(line.in), &set);
  timeval now{0, 0};
  return select(0, &set, nullptr, nullptr, &now) != 0;  // an error is for the read to report
}

// Waits until the socket has bytes or the caller's hang-up, the deadline or a console event.
// The socket is non-blocking only during the wait and blocks again after, as it was handed over.
Wait awaitSocket(int64_t deadline) {
  SOCKET s = socketOf(line.in);
  if (WSAEventSelect(s, line.socketEvent, FD_READ | FD_CLOSE) != 0) {
    line.lost = true;
    return Wait::Stopped;
  }
  // Bytes that came before the events were asked for are seen here.
  Wait got = socketReadableNow() ? Wait::Ready : waitFor(line.socketEvent, deadline);
  WSAEventSelect(s, nullptr, 0);
  u_long blocking = 0;
  ioctlsocket(s, FIONBIO, &blocking);
  WSAResetEvent(line.socketEvent);
  return got;
}

// The socket's bytes through Winsock; a read of nothing is the caller's hang-up.
bool receiveWinsock(int64_t deadline, std::string& bytes) {
  if (awaitSocket(deadline) != Wait::Ready) return false;
  char buffer[kSocketChunk];
  int got = recv(socketOf(line.in), buffer, sizeof buffer, 0);
  if (got <= 0) return lose();
  bytes.append(buffer, static_cast<size_t>(got));
  return true;
}

// Sends through Winsock, each piece once the socket takes it; a socket that takes nothing for
// waitMs (or, with stopOnEvent, a console event) is gone.
bool writeWinsock(std::string_view bytes, DWORD waitMs, bool stopOnEvent) {
  SOCKET s = socketOf(line.out);
  int64_t deadline = host::nowMs() + waitMs;
  while (!bytes.empty()) {
    if (stopOnEvent && checkSignal()) return false;
    // Written in steps of a quarter second at most, so that a console event is seen meanwhile.
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    int64_t left = deadline - host::nowMs();
    if (left <= 0) return false;
    long step = static_cast<long>(left < 250 ? left : 250);
    timeval wait{0, step * 1000};
    int ready = select(0, nullptr, &set, nullptr, &wait);
    if (ready < 0) return false;
    if (ready == 0) continue;
    int piece = bytes.size() < kSocketChunk ? static_cast<int>(bytes.size()) : kSocketChunk;
    int sent = send(s, bytes.data(), piece, 0);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
    // A caller who takes the bytes, however slowly, has not stalled.
    deadline = host::nowMs() + waitMs;
  }
  return true;
}

// Typed characters from the console's key events: keys without a character (shift, cursor
// keys) and key releases are no input.
bool receiveConsole(int64_t deadline, std::string& bytes) {
  for (;;) {
    if (waitFor(line.in, deadline) != Wait::Ready) return false;
    INPUT_RECORD records[64];
    DWORD count = 0;
    if (!ReadConsoleInputW(line.in, records, 64, &count)) return lose();
    size_t before = bytes.size();
    for (DWORD i = 0; i < count; ++i) {
      if (records[i].EventType != KEY_EVENT) continue;
      const KEY_EVENT_RECORD& key = records[i].Event.KeyEvent;
      wchar_t character = key.uChar.UnicodeChar;
      if (!key.bKeyDown || character == 0) continue;
      char utf8[4];
      int length = WideCharToMultiByte(CP_UTF8, 0, &character, 1, utf8, sizeof utf8, nullptr,
                                       nullptr);
      for (WORD n = 0; n < (key.wRepeatCount ? key.wRepeatCount : 1); ++n)
        bytes.append(utf8, static_cast<size_t>(length > 0 ? length : 0));
    }
    if (bytes.size() > before) return true;
  }
}

// One read of the thread's handle. A socket handle is read with an OVERLAPPED, which both kinds
// take: one made with the overlapped flag completes later, one without it blocks here.
bool readOnce(StreamShare& stream, char* buffer, DWORD size, DWORD& got) {
  if (!stream.socket) return ReadFile(stream.input, buffer, size, &got, nullptr) && got > 0;
  static thread_local OVERLAPPED overlapped{};
  if (!overlapped.hEvent) overlapped.hEvent = newEvent();
  clearOverlapped(overlapped);
  ResetEvent(overlapped.hEvent);
  if (!ReadFile(stream.input, buffer, size, nullptr, &overlapped) &&
      GetLastError() != ERROR_IO_PENDING)
    return false;
  return GetOverlappedResult(stream.input, &overlapped, &got, TRUE) && got > 0;
}

// A pipe, a file or a socket handle that Winsock refuses blocks its reader: a thread of its own
// reads it and hands the bytes over.
DWORD WINAPI readStream(void* share) {
  StreamShare& stream = *static_cast<StreamShare*>(share);
  char buffer[kSocketChunk];
  for (;;) {
    DWORD got = 0;
    bool ok = readOnce(stream, buffer, sizeof buffer, got);
    EnterCriticalSection(&stream.lock);
    if (ok) {
      stream.bytes.append(buffer, got);
    } else {
      stream.ended = true;
    }
    const bool full = stream.bytes.size() >= kMostWaiting;
    if (full) ResetEvent(stream.room);
    SetEvent(stream.ready);
    LeaveCriticalSection(&stream.lock);
    if (!ok) return 0;
    if (full) WaitForSingleObject(stream.room, INFINITE);
  }
}

bool receiveStream(int64_t deadline, std::string& bytes) {
  StreamShare& stream = *line.stream;
  for (;;) {
    EnterCriticalSection(&stream.lock);
    std::string taken;
    taken.swap(stream.bytes);
    SetEvent(stream.room);
    bool ended = stream.ended;
    if (!ended) ResetEvent(stream.ready);
    LeaveCriticalSection(&stream.lock);
    if (!taken.empty()) {
      bytes += taken;
      return true;
    }
    if (ended) return lose();
    if (waitFor(stream.ready, deadline) != Wait::Ready) return false;
  }
}

// One overlapped write of the socket, given up after waitMs (and at a console event when
// stopOnEvent); false when not every byte went.
bool writeSocket(std::string_view bytes, DWORD waitMs, bool stopOnEvent) {
  OVERLAPPED& write = *line.write;
  while (!bytes.empty()) {
    clearOverlapped(write);
    ResetEvent(write.hEvent);
    DWORD piece = bytes.size() < 65536 ? static_cast<DWORD>(bytes.size()) : 65536;
    if (!WriteFile(line.out, bytes.data(), piece, nullptr, &write) &&
        GetLastError() != ERROR_IO_PENDING)
      return false;
    bool done = stopOnEvent ? waitFor(write.hEvent, host::nowMs() + waitMs) == Wait::Ready
                            : WaitForSingleObject(write.hEvent, waitMs) == WAIT_OBJECT_0;
    DWORD written = 0;
    if (!done) {
      // The buffer must not be reused while the write could still take it.
      CancelIoEx(line.out, &write);
      GetOverlappedResult(line.out, &write, &written, TRUE);
      return false;
    }
    if (!GetOverlappedResult(line.out, &write, &written, FALSE) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool writeStream(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(line.out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
        written == 0)
      return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// The console takes characters: the bytes are CP437 or UTF-8 as the visit sends them.
bool writeConsole(std::string_view bytes) { return localcon::writeOutput(bytes, state().utf8); }

}  // namespace

namespace host {

void open(const Options& options) {
  line = Line{};
  line.options = options;
  bool standard = options.inFd == 0 && options.outFd == 1;
  line.in = standard ? GetStdHandle(STD_INPUT_HANDLE) : handleOf(options.inFd);
  line.out = standard ? GetStdHandle(STD_OUTPUT_HANDLE) : handleOf(options.outFd);
  DWORD mode = 0;
  if (!standard && winsockTakes(options.inFd)) {
    line.kind = Kind::Winsock;
    line.socketEvent = WSACreateEvent();
  } else if (!standard) {
    line.kind = Kind::Handle;
    line.write = new OVERLAPPED{};
    line.write->hEvent = newEvent();
  } else if (GetConsoleMode(line.in, &mode)) {
    line.kind = Kind::Console;
  } else {
    line.kind = Kind::Stream;
  }
  if (line.kind == Kind::Handle || line.kind == Kind::Stream) {
    line.stream = new StreamShare;
    line.stream->input = line.in;
    line.stream->socket = line.kind == Kind::Handle;
    InitializeCriticalSection(&line.stream->lock);
    line.stream->ready = newEvent();
    line.stream->room = newEvent();
    SetEvent(line.stream->room);
    HANDLE reader = CreateThread(nullptr, 0, readStream, line.stream, 0, nullptr);
    if (reader) {
      CloseHandle(reader);
    } else {
      line.lost = true;
    }
  }
  bool socket = line.kind == Kind::Winsock || line.kind == Kind::Handle;
  line.outConsole = !socket && GetConsoleMode(line.out, &mode);
}

int64_t nowMs() { return static_cast<int64_t>(GetTickCount64()); }

bool lost() { return checkSignal(); }

bool receive(int64_t deadline, std::string& bytes) {
  if (line.lost) return false;
  switch (line.kind) {
    case Kind::Winsock:
      return receiveWinsock(deadline, bytes);
    case Kind::Console: return receiveConsole(deadline, bytes);
    case Kind::Handle:
    case Kind::Stream: return receiveStream(deadline, bytes);
  }
  return false;
}

// A hang-up shows only behind the bytes before it, which are kept for later reads; past as many
// as the reader thread holds, the line holds the rest back, and only a console event is seen.
bool awaitHangUp(int64_t deadline, std::string& arrived) {
  while (arrived.size() < kMostWaiting && receive(deadline, arrived)) {
  }
  if (!line.lost && arrived.size() >= kMostWaiting) awaitConsoleEvent(deadline);
  return line.lost;
}

bool write(std::string_view bytes) {
  if (checkSignal()) return false;
  bool ok;
  DWORD stallMs = static_cast<DWORD>(line.options.stallLimitMs);
  if (line.kind == Kind::Winsock) {
    ok = writeWinsock(bytes, stallMs, true);
  } else if (line.kind == Kind::Handle) {
    ok = writeSocket(bytes, stallMs, true);
  } else if (line.outConsole) {
    ok = writeConsole(bytes);
  } else {
    ok = writeStream(bytes);
  }
  return ok || lose();
}

void writeFinal(std::string_view bytes) {
  if (line.kind == Kind::Winsock) {
    writeWinsock(bytes, kFinalWaitMs, false);
  } else if (line.kind == Kind::Handle) {
    writeSocket(bytes, kFinalWaitMs, false);
  } else if (line.outConsole) {
    writeConsole(bytes);
  } else {
    writeStream(bytes);
  }
}

}  // namespace host

std::string socketProblem(int fd) {
  HANDLE handle = handleOf(fd);
  DWORD flags = 0;
  if (fd <= 0 || !GetHandleInformation(handle, &flags)) return "is not open";
  if (std::optional<int> type = socketType(fd))
    return *type == SOCK_STREAM ? "" : "is not a stream socket";
  // Under wine Winsock refuses an inherited socket that ReadFile and WriteFile still take; such
  // a handle is of the pipe type without being a pipe.
  if (GetFileType(handle) == FILE_TYPE_PIPE &&
      !GetNamedPipeInfo(handle, nullptr, nullptr, nullptr, nullptr))
    return "";
  return "is not a socket";
}

bool runsAsRoot() { return false; }

bool standardIoCarriesACaller() {
  auto carries = [](DWORD which) {
    HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
    return GetConsoleMode(handle, &mode) || GetFileType(handle) == FILE_TYPE_PIPE;
  };
  return carries(STD_INPUT_HANDLE) && carries(STD_OUTPUT_HANDLE);
}

}  // namespace console::line
