// Every escape sequence that the local screen sends to the terminal.
#pragma once
#include <string>

namespace hx::ansi {

constexpr char kClearScreen[] = "\x1b[2J";
constexpr char kHome[] = "\x1b[H";
constexpr char kClearToEndOfLine[] = "\x1b[K";
constexpr char kClearLine[] = "\x1b[2K";
constexpr char kIndex[] = "\x1b" "D";  // down one row, scrolling at the bottom, column kept
constexpr char kNewLine[] = "\r\n";
constexpr char kCarriageReturn[] = "\r";
constexpr char kBell[] = "\a";
// Moves that do not depend on where the terminal's rows begin, which a scroll on a terminal
// taller than the screen shifts.
constexpr char kCursorLeft[] = "\b";
constexpr char kCursorUp[] = "\x1b[A";
constexpr char kToLastColumn[] = "\r\x1b[79C";  // column 80 of this row

// Cursor to row, column (1-based).
inline std::string cursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// Colours of the PC text attribute: bright as bold, blink as blink.
inline std::string attribute(int foreground, int background, bool blink) {
  static constexpr char kAnsiDigit[8] = {'0', '4', '2', '6', '1', '5', '3', '7'};
  std::string text = "\x1b[0;";
  if (foreground >= 8) text += "1;";
  if (blink) text += "5;";
  text += '3';
  text += kAnsiDigit[foreground & 7];
  text += ";4";
  text += kAnsiDigit[background & 7];
  text += 'm';
  return text;
}

}  // namespace hx::ansi
