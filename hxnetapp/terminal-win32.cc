// The local terminal on Windows: the console's raw key events and virtual-terminal output, its
// modes put back on every way out; keys from a pipe or file as bytes.
#include "hxnetapp/terminal.h"

#include <cstdlib>
#include <string>
#include <windows.h>

#include "hxnetapp/cp437.h"

namespace hx::term {
namespace {

// Sent on the way out so the sysop's colours are the console's own again.
constexpr char kResetAttributes[] = "\x1b[0m";
// What Windows itself gives a program that Ctrl-C ends.
constexpr UINT kEndedByCtrlC = 0xC000013A;

struct TerminalState {
  HANDLE input = INVALID_HANDLE_VALUE;
  HANDLE output = INVALID_HANDLE_VALUE;
  bool keysFromTerminal = false;
  bool outputToConsole = false;
  bool utf8 = false;
  bool modesSaved = false;
  bool wroteSomething = false;
  DWORD originalInputMode = 0;
  DWORD originalOutputMode = 0;
  std::string keys;  // bytes of keys read and not yet taken
  size_t taken = 0;
};
TerminalState state;

// The console's characters for bytes in the screen's character set.
std::wstring consoleText(std::string_view bytes) {
  std::wstring text;
  if (state.utf8) {
    int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                     nullptr, 0);
    text.resize(static_cast<size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(),
                        length);
    return text;
  }
  // Control codes stay control codes; the others are the PC's glyphs.
  for (unsigned char byte : bytes)
    text += static_cast<wchar_t>(byte < 0x80 ? byte : cp437ToUnicode(byte));
  return text;
}

// Appends a typed character in the screen's character set.
void appendKey(wchar_t character) {
  if (!state.utf8) {
    // Enter, Backspace and Esc keep their codes, as control codes do on the way out.
    state.keys += static_cast<char>(character < 0x80 ? character : cp437FromUnicode(character));
    return;
  }
  int length = WideCharToMultiByte(CP_UTF8, 0, &character, 1, nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, &character, 1, bytes.data(), length, nullptr, nullptr);
  state.keys += bytes;
}

bool writeRaw(std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    if (!WriteFile(state.output, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) ||
        written == 0)
      return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Safe from the console's control thread: only console calls and one write.
void restoreFromAnywhere() {
  if (state.wroteSomething) {
    if (state.outputToConsole) {
      DWORD written = 0;
      WriteConsoleA(state.output, kResetAttributes, sizeof kResetAttributes - 1, &written, nullptr);
    } else {
      writeRaw(kResetAttributes);
    }
  }
  if (state.modesSaved) {
    SetConsoleMode(state.input, state.originalInputMode);
    SetConsoleMode(state.output, state.originalOutputMode);
    state.modesSaved = false;
  }
}

// Ctrl-C, Ctrl-Break, the console window closed, logoff or shutdown: the console back as it
// was, then the end Windows gives such a program.
BOOL WINAPI onConsoleEvent(DWORD) {
  restoreFromAnywhere();
  ExitProcess(kEndedByCtrlC);
  return TRUE;
}

// Keys one at a time from the console's key events, without echo and without line editing;
// Ctrl-C stays the console's. Keys typed before the start are kept.
void enterRaw() {
  if (!state.keysFromTerminal) return;
  SetConsoleMode(state.input, ENABLE_PROCESSED_INPUT);
  if (state.outputToConsole) {
    DWORD ansi = state.originalOutputMode | ENABLE_PROCESSED_OUTPUT |
                 ENABLE_VIRTUAL_TERMINAL_PROCESSING;
    // Line feeds only feed lines, as on a raw POSIX terminal; a console without that setting
    // still takes the sequences.
    if (!SetConsoleMode(state.output, ansi | DISABLE_NEWLINE_AUTO_RETURN))
      SetConsoleMode(state.output, ansi);
  }
}

// Waits up to milliseconds (INFINITE: no limit) for a typed character from the console and
// appends it to keys; false when none came in time or the console is gone.
bool readConsoleKey(DWORD milliseconds) {
  ULONGLONG deadline = milliseconds == INFINITE ? 0 : GetTickCount64() + milliseconds;
  for (;;) {
    DWORD wait = INFINITE;
    if (milliseconds != INFINITE) {
      ULONGLONG now = GetTickCount64();
      wait = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
    }
    DWORD woke = WaitForSingleObject(state.input, wait);
    if (woke == WAIT_TIMEOUT) return false;
    if (woke != WAIT_OBJECT_0) return false;
    INPUT_RECORD record;
    DWORD count = 0;
    if (!ReadConsoleInputW(state.input, &record, 1, &count)) return false;
    if (count == 0 || record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    // Key releases and keys without a character (shift, cursor keys) are no input here.
    if (!key.bKeyDown || key.uChar.UnicodeChar == 0) continue;
    for (WORD i = 0; i < (key.wRepeatCount ? key.wRepeatCount : 1); ++i)
      appendKey(key.uChar.UnicodeChar);
    return true;
  }
}

// Reads what a pipe or file has for us into keys; false at its end.
bool readStreamKeys() {
  char buffer[4096];
  DWORD got = 0;
  if (!ReadFile(state.input, buffer, sizeof buffer, &got, nullptr) || got == 0) return false;
  state.keys.append(buffer, got);
  return true;
}

int takeKey() {
  unsigned char byte = static_cast<unsigned char>(state.keys[state.taken++]);
  if (state.taken == state.keys.size()) {
    state.keys.clear();
    state.taken = 0;
  }
  return byte;
}


}  // namespace

void open() {
  state.input = GetStdHandle(STD_INPUT_HANDLE);
  state.output = GetStdHandle(STD_OUTPUT_HANDLE);
  state.keysFromTerminal = GetConsoleMode(state.input, &state.originalInputMode) != 0;
  state.outputToConsole = GetConsoleMode(state.output, &state.originalOutputMode) != 0;
  // Windows' UTF-8 "locale" is a console set to code page 65001; pipes and files carry CP437.
  state.utf8 = state.outputToConsole && GetConsoleOutputCP() == CP_UTF8;
  state.modesSaved = state.keysFromTerminal || state.outputToConsole;
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
  std::atexit(restore);
  enterRaw();
}

void restore() {
  restoreFromAnywhere();
  state.wroteSomething = false;
}

bool localeIsUtf8() { return state.utf8; }

bool write(std::string_view bytes) {
  state.wroteSomething = true;
  if (!state.outputToConsole) return writeRaw(bytes);
  std::wstring text = consoleText(bytes);
  const wchar_t* rest = text.data();
  DWORD left = static_cast<DWORD>(text.size());
  while (left > 0) {
    DWORD written = 0;
    if (!WriteConsoleW(state.output, rest, left, &written, nullptr) || written == 0) return false;
    rest += written;
    left -= written;
  }
  return true;
}

int readByte() {
  while (state.taken >= state.keys.size()) {
    bool got = state.keysFromTerminal ? readConsoleKey(INFINITE) : readStreamKeys();
    if (!got) return kEndOfInput;
  }
  return takeKey();
}

int readByteWithin(int milliseconds) {
  if (state.taken < state.keys.size()) return takeKey();
  if (state.keysFromTerminal) {
    if (!readConsoleKey(static_cast<DWORD>(milliseconds < 0 ? 0 : milliseconds))) return kNoByte;
    return takeKey();
  }
  // A pipe or file is read only as far as it already holds bytes.
  DWORD available = 0;
  if (PeekNamedPipe(state.input, nullptr, 0, nullptr, &available, nullptr) && available == 0)
    return kNoByte;
  int byte = readByte();
  return byte == kEndOfInput ? kNoByte : byte;
}

bool keysFromTerminal() { return state.keysFromTerminal; }

}  // namespace hx::term
