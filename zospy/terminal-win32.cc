// The player's terminal on Windows: the console's key events as keys, its window's size, and
// its modes put back on every way out, a Ctrl-C or a closed window included.
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string_view>

#include "zodoor/base/local_console.h"
#include "zospy/terminal.h"

namespace zospy {

namespace {

HANDLE input() { return GetStdHandle(STD_INPUT_HANDLE); }
HANDLE output() { return GetStdHandle(STD_OUTPUT_HANDLE); }

DWORD savedInputMode = 0;
volatile LONG opened = 0;

constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?25l";
constexpr std::string_view kLeaveScreen = "\x1b[0m\x1b[?25h\x1b[?1049l";

void writeSequence(std::string_view bytes) {
  DWORD written = 0;
  WriteConsoleA(output(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// A console event (Ctrl-C, Ctrl-Break, the window closed, logoff): the console put back, then
// the end, with the exit code of an interrupted list.
BOOL WINAPI onConsoleEvent(DWORD) {
  restoreTerminal();
  ExitProcess(130);
  return TRUE;
}

// The key of a console key event, or nullopt for one that is no key of the list's.
std::optional<Key> keyOf(const KEY_EVENT_RECORD& k) {
  switch (k.wVirtualKeyCode) {
    case VK_UP:
      return Key{.kind = KeyKind::kUp};
    case VK_DOWN:
      return Key{.kind = KeyKind::kDown};
    case VK_LEFT:
      return Key{.kind = KeyKind::kLeft};
    case VK_RIGHT:
      return Key{.kind = KeyKind::kRight};
    case VK_PRIOR:
      return Key{.kind = KeyKind::kPageUp};
    case VK_NEXT:
      return Key{.kind = KeyKind::kPageDown};
    case VK_HOME:
      return Key{.kind = KeyKind::kHome};
    case VK_END:
      return Key{.kind = KeyKind::kEnd};
    case VK_RETURN:
      return Key{.kind = KeyKind::kEnter};
    case VK_ESCAPE:
      return Key{.kind = KeyKind::kEscape};
    case VK_BACK:
      return Key{.kind = KeyKind::kBackspace};
    default:
      break;
  }
  const wchar_t c = k.uChar.UnicodeChar;
  if (c == 3) return Key{.kind = KeyKind::kGone};  // Ctrl-C, which the console leaves to us
  if (c == '\r' || c == '\n') return Key{.kind = KeyKind::kEnter};
  if (c == 27) return Key{.kind = KeyKind::kEscape};
  if (c == 8 || c == 127) return Key{.kind = KeyKind::kBackspace};
  if (c < 32 || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  return Key{.kind = KeyKind::kCharacter, .character = c};
}

}  // namespace

bool inputIsTerminal() {
  DWORD mode = 0;
  return GetConsoleMode(input(), &mode) != 0;
}

void openScreen() {
  // Virtual-terminal output, which the exports' check of the console already turned on.
  localcon::outputIsTerminal();
  if (GetConsoleMode(input(), &savedInputMode)) {
    // Keys one at a time, no echo; Ctrl-C arrives as a key.
    SetConsoleMode(input(), ENABLE_WINDOW_INPUT);
    InterlockedExchange(&opened, 1);
  }
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
  writeSequence(kEnterScreen);
}

void restoreTerminal() {
  if (!InterlockedExchange(&opened, 0)) return;
  writeSequence(kLeaveScreen);
  SetConsoleMode(input(), savedInputMode);
}

ScreenSize screenSize() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!GetConsoleScreenBufferInfo(output(), &info)) return {};
  return {.rows = info.srWindow.Bottom - info.srWindow.Top + 1,
          .columns = info.srWindow.Right - info.srWindow.Left + 1};
}

Key readKey() {
  for (;;) {
    INPUT_RECORD record;
    DWORD count = 0;
    // Blocks until the console has an event.
    if (!ReadConsoleInputW(input(), &record, 1, &count)) return {};
    if (count == 0) continue;
    if (record.EventType == WINDOW_BUFFER_SIZE_EVENT) return {.kind = KeyKind::kResize};
    if (record.EventType != KEY_EVENT || !record.Event.KeyEvent.bKeyDown) continue;
    if (std::optional<Key> key = keyOf(record.Event.KeyEvent)) return *key;
  }
}

}  // namespace zospy
