// The sysop's console on Windows: ANSI once virtual-terminal processing is on, and characters
// rather than bytes for a console; a redirected log gets the same bytes as on POSIX.
#include "zodoor/base/local_console.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <string>

#include "zodoor/base/cp437.h"

namespace localcon {

namespace {

DWORD savedMode = 0;
bool modeChanged = false;

HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }

bool isConsole() {
  DWORD mode = 0;
  return GetConsoleMode(output(), &mode) != 0;
}

void putModeBack() {
  if (modeChanged) SetConsoleMode(output(), savedMode);
}

}  // namespace

bool outputIsTerminal() {
  // A log gets the bytes it gets on POSIX: the C library turns no LF into CR LF.
  _setmode(_fileno(stdout), _O_BINARY);
  DWORD mode = 0;
  if (!GetConsoleMode(output(), &mode)) return false;
  if (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) return true;
  // A console too old for ANSI sequences gets plain lines, as a log does.
  DWORD ansi = mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
  if (!SetConsoleMode(output(), ansi)) return false;
  savedMode = mode;
  modeChanged = true;
  std::atexit(putModeBack);
  return true;
}

bool writeOutput(std::string_view bytes, bool utf8) {
  if (!isConsole()) return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
  std::fflush(stdout);
  std::string text = utf8 ? std::string(bytes) : cp437::toUtf8(bytes);
  int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                   nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                      length);
  const wchar_t* rest = wide.data();
  DWORD left = static_cast<DWORD>(wide.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(output(), rest, left, &written, nullptr) || written == 0) return false;
    rest += written;
    left -= written;
  }
  return true;
}

bool flushOutput() { return std::fflush(stdout) == 0; }

}  // namespace localcon
