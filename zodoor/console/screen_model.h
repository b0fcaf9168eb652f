// What the caller's 80 by 25 screen shows: every cell the door console has written, kept by
// walking the bytes sent as an ANSI terminal would show them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

struct Cell {
  unsigned char ch = ' ';  // code page 437
  uint8_t fg = 7;          // 0..15
  uint8_t bg = 0;          // 0..7
  bool blink = false;
};

struct ScreenModel {
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;
  std::array<std::array<Cell, kColumns>, kRows> cells{};
  int row = 1;  // cursor, 1-based
  int column = 1;
  bool wrapPending = false;  // the last column was just written: the next character wraps
  int savedRow = 1, savedColumn = 1;
  // Current attributes.
  uint8_t fgBase = 7;  // 0..7 before bold
  bool bold = false;
  bool blink = false;
  uint8_t bg = 0;
  // An escape sequence begun but not yet ended.
  std::string pendingEscape;
};

// The caller's screen as the door console last drew it.
ScreenModel& screenModel();

// Blank screen, cursor home, normal attributes.
void resetScreen(ScreenModel& screen);

// Walks bytes (control characters, CSI sequences, CP437 characters) over the screen. Every byte
// is appended to out when out is given, except a character that would fill the bottom-right
// cell: writing there makes many terminals scroll, so it is left out.
void feed(ScreenModel& screen, std::string_view bytes, std::string* out = nullptr);

// The cell at row, column (1-based); out-of-range positions give a blank cell.
Cell cellAt(const ScreenModel& screen, int row, int column);

}  // namespace console
