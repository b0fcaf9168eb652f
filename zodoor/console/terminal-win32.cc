// The console's modes and their restoration, and the console events that end a visit, on
// Windows.
#include "zodoor/console/terminal.h"

#include <windows.h>

namespace console::terminal {

namespace {

// The visit has this long to end by itself after a console event.
constexpr DWORD kWatchdogMs = 1000;
// A closing console window ends the program this long after the event at the latest, which the
// fatal report, already under way, uses to finish.
constexpr DWORD kClosingGraceMs = 4000;

struct SavedMode {
  HANDLE handle = INVALID_HANDLE_VALUE;
  DWORD mode = 0;
  bool saved = false;
};

SavedMode savedInput, savedOutput;
HANDLE wakeEvent = nullptr;
volatile LONG gotSignal = 0;
volatile LONG watchdogHeld = 0;

void remember(SavedMode& saved, HANDLE handle, DWORD mode) {
  if (saved.saved) return;
  saved.handle = handle;
  saved.mode = mode;
  saved.saved = true;
}

// Runs on a thread of the console's own for every event: the line counts as gone and every wait
// wakes; a visit that has not ended a second later is ended here, with the console put back.
BOOL WINAPI onConsoleEvent(DWORD) {
  InterlockedExchange(&gotSignal, 1);
  if (wakeEvent) SetEvent(wakeEvent);
  Sleep(kWatchdogMs);
  if (!watchdogHeld) {
    restore();
    ExitProcess(0);
  }
  Sleep(kClosingGraceMs);
  return TRUE;
}

}  // namespace

// Descriptor 0 is standard input; a console's output is the console of standard output.
void enterRaw(int fd, bool keepSignals) {
  HANDLE input = fd == 0 ? GetStdHandle(STD_INPUT_HANDLE) : INVALID_HANDLE_VALUE;
  DWORD mode = 0;
  if (!GetConsoleMode(input, &mode)) return;
  remember(savedInput, input, mode);
  // Key by key, no echo, no line editing; Ctrl-C stays the console's for a sysop at the console.
  SetConsoleMode(input, keepSignals ? ENABLE_PROCESSED_INPUT : 0);
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!GetConsoleMode(output, &mode)) return;
  remember(savedOutput, output, mode);
  DWORD ansi = mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING;
  // Line feeds only feed lines, as on a raw POSIX terminal; a console without that setting still
  // takes the sequences.
  if (!SetConsoleMode(output, ansi | DISABLE_NEWLINE_AUTO_RETURN)) SetConsoleMode(output, ansi);
}

int rows(int fd) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  HANDLE output = fd == 1 ? GetStdHandle(STD_OUTPUT_HANDLE) : INVALID_HANDLE_VALUE;
  if (!GetConsoleScreenBufferInfo(output, &info)) return 0;
  return info.srWindow.Bottom - info.srWindow.Top + 1;
}

void restore() {
  if (savedInput.saved) SetConsoleMode(savedInput.handle, savedInput.mode);
  if (savedOutput.saved) SetConsoleMode(savedOutput.handle, savedOutput.mode);
}

void catchSignals() {
  if (!wakeEvent) wakeEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

void holdWatchdog() { InterlockedExchange(&watchdogHeld, 1); }

int wakeFd() {
  return wakeEvent ? static_cast<int>(reinterpret_cast<intptr_t>(wakeEvent)) : -1;
}

bool signalled() { return gotSignal != 0; }

}  // namespace console::terminal
