// Every control sequence and control byte the door console sends to the caller's terminal.
#pragma once

#include <string>
#include <string_view>

namespace console::ansi {

constexpr char kEsc = '\x1b';
constexpr std::string_view kReset = "\x1b[0m";           // attributes back to normal
constexpr std::string_view kClearScreen = "\x1b[2J";     // erase the whole screen
constexpr std::string_view kCursorHome = "\x1b[H";       // cursor to row 1, column 1
constexpr std::string_view kClearToLineEnd = "\x1b[0K";  // erase from the cursor to the row end
constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kBell = "\a";
constexpr std::string_view kEraseBack = "\b \b";  // Backspace over one echoed key
// A plain-file line ends with NUL, CR, LF.
constexpr std::string_view kFileLineEnd{"\0\r\n", 3};

// The door kit's: the ANSI probe, and the local visit's status line below the caller's rows.
constexpr std::string_view kCursorPositionRequest = "\x1b[6n";  // answered ESC [ row ; col R
constexpr std::string_view kSaveCursor = "\x1b" "7";             // position and colours
constexpr std::string_view kRestoreCursor = "\x1b" "8";
constexpr std::string_view kCallerRegion = "\x1b[1;23r";  // only rows 1..23 scroll
constexpr std::string_view kWholeRegion = "\x1b[r";       // the whole screen scrolls again
constexpr std::string_view kClearToScreenEnd = "\x1b[J";  // erase from the cursor down

// ESC "[" row ";" column "f": cursor to an absolute position.
inline std::string cursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "f";
}

}  // namespace console::ansi
