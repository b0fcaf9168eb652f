// The player's terminal for the list: keys one at a time, the size of the window, and the
// settings put back on every way out.
#pragma once

#include <string_view>

namespace zospy {

// Whether standard input is a terminal (or a Windows console) to read keys from.
bool inputIsTerminal();

// Keys as the list sees them; kCharacter carries the typed character.
enum class KeyKind {
  kCharacter,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kEnter,
  kEscape,
  kBackspace,
  kResize,  // the window changed its size
  kGone,    // the input ended, or a signal (Ctrl-C, a hang-up, an order to end) arrived
};
struct Key {
  KeyKind kind = KeyKind::kGone;
  char32_t character = 0;  // its Unicode code point
};

struct ScreenSize {
  int rows = 25;
  int columns = 80;
};

// Keys one at a time without echo, the program's own screen (the one before comes back at the
// end), no cursor; and the signals that end the program caught, so that the terminal is put
// back first.
void openScreen();
// The terminal as it was; safe to call at any time, also when the screen was never opened.
void restoreTerminal();
// The window's size, 80 by 25 when it does not tell.
ScreenSize screenSize();
// Waits for the next key, without a time-out: a player's viewer has nothing to end by itself.
Key readKey();

}  // namespace zospy
