// The caller's line on Windows: an inherited socket through overlapped ReadFile and WriteFile,
// the console through its key events, and a pipe or file through a reader thread; every wait
// is a WaitForMultipleObjects with a time-out on the line and on the console-event wake.
#include "zodoor/console/line.h"
#include "zodoor/console/line_host.h"

#include <winsock2.h>
#include <windows.h>

#include <string>

#include "zodoor/base/local_console.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/terminal.h"

namespace console::line {

namespace {

// How long the last bytes of a visit may take to go.
constexpr DWORD kFinalWaitMs = 200;
constexpr DWORD kSocketChunk = 4096;

enum class Kind { Socket, Console, Stream };
enum class Wait { Ready, Timeout, Stopped };

// A read kept under way on the socket between calls, so a wait can end at any moment without
// losing what arrives later.
struct SocketRead {
  OVERLAPPED overlapped{};
  char buffer[kSocketChunk];
  bool underWay = false;
};

// What the reader thread of a pipe or file has read and not yet handed over.
struct StreamShare {
  HANDLE input = INVALID_HANDLE_VALUE;
  CRITICAL_SECTION lock;
  HANDLE ready = nullptr;  // set while bytes or the end wait to be taken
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
  // Kept for the life of the process: a read under way or the reader thread may still use them
  // while the program ends.
  SocketRead* read = nullptr;
  OVERLAPPED* write = nullptr;
  StreamShare* stream = nullptr;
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

bool lose() {
  line.lost = true;
  return false;
}

void clearOverlapped(OVERLAPPED& overlapped) {
  HANDLE event = overlapped.hEvent;
  overlapped = OVERLAPPED{};
  overlapped.hEvent = event;
}

// The socket's bytes, once the read under way completes; a completed read of nothing is the
// caller's hang-up.
bool receiveSocket(int64_t deadline, std::string& bytes) {
  SocketRead& read = *line.read;
  if (!read.underWay) {
    clearOverlapped(read.overlapped);
    ResetEvent(read.overlapped.hEvent);
    if (!ReadFile(line.in, read.buffer, sizeof read.buffer, nullptr, &read.overlapped) &&
        GetLastError() != ERROR_IO_PENDING)
      return lose();
    read.underWay = true;
  }
  if (waitFor(read.overlapped.hEvent, deadline) != Wait::Ready) return false;
  read.underWay = false;
  DWORD got = 0;
  if (!GetOverlappedResult(line.in, &read.overlapped, &got, FALSE) || got == 0) return lose();
  bytes.append(read.buffer, got);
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

// A pipe or file blocks its reader: a thread of its own reads it and hands the bytes over.
DWORD WINAPI readStream(void* share) {
  StreamShare& stream = *static_cast<StreamShare*>(share);
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    bool ok = ReadFile(stream.input, buffer, sizeof buffer, &got, nullptr) && got > 0;
    EnterCriticalSection(&stream.lock);
    if (ok) {
      stream.bytes.append(buffer, got);
    } else {
      stream.ended = true;
    }
    SetEvent(stream.ready);
    LeaveCriticalSection(&stream.lock);
    if (!ok) return 0;
  }
}

bool receiveStream(int64_t deadline, std::string& bytes) {
  StreamShare& stream = *line.stream;
  for (;;) {
    EnterCriticalSection(&stream.lock);
    std::string taken;
    taken.swap(stream.bytes);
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
  if (!standard) {
    line.kind = Kind::Socket;
    line.read = new SocketRead;
    line.read->overlapped.hEvent = newEvent();
    line.write = new OVERLAPPED{};
    line.write->hEvent = newEvent();
  } else if (GetConsoleMode(line.in, &mode)) {
    line.kind = Kind::Console;
  } else {
    line.kind = Kind::Stream;
    line.stream = new StreamShare;
    line.stream->input = line.in;
    InitializeCriticalSection(&line.stream->lock);
    line.stream->ready = newEvent();
    HANDLE reader = CreateThread(nullptr, 0, readStream, line.stream, 0, nullptr);
    if (reader) {
      CloseHandle(reader);
    } else {
      line.lost = true;
    }
  }
  line.outConsole = line.kind != Kind::Socket && GetConsoleMode(line.out, &mode);
}

int64_t nowMs() { return static_cast<int64_t>(GetTickCount64()); }

bool lost() { return checkSignal(); }

bool receive(int64_t deadline, std::string& bytes) {
  if (line.lost) return false;
  switch (line.kind) {
    case Kind::Socket: return receiveSocket(deadline, bytes);
    case Kind::Console: return receiveConsole(deadline, bytes);
    case Kind::Stream: return receiveStream(deadline, bytes);
  }
  return false;
}

// A hang-up shows only behind the bytes before it, which are kept for later reads.
bool awaitHangUp(int64_t deadline, std::string& arrived) {
  while (receive(deadline, arrived)) {
  }
  return line.lost;
}

bool write(std::string_view bytes) {
  if (checkSignal()) return false;
  bool ok;
  if (line.kind == Kind::Socket) {
    ok = writeSocket(bytes, static_cast<DWORD>(line.options.stallLimitMs), true);
  } else if (line.outConsole) {
    ok = writeConsole(bytes);
  } else {
    ok = writeStream(bytes);
  }
  return ok || lose();
}

void writeFinal(std::string_view bytes) {
  if (line.kind == Kind::Socket) {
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
  static bool winsock = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  int type = 0;
  int size = sizeof type;
  if (winsock && getsockopt(reinterpret_cast<SOCKET>(handle), SOL_SOCKET, SO_TYPE,
                            reinterpret_cast<char*>(&type), &size) == 0)
    return type == SOCK_STREAM ? "" : "is not a stream socket";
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
