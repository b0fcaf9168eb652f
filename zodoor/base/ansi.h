// The ANSI control sequences and control bytes that ZODOOR writes, to callers and in its files,
// and the sequences of the sixteen PC text colours.
#pragma once

#include <string>
#include <string_view>

namespace ansi {

constexpr char kEsc = '\x1b';
constexpr std::string_view kReset = "\x1b[0m";           // attributes back to normal
constexpr std::string_view kBold = "\x1b[1m";            // the bright form of the hue set next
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
constexpr std::string_view kSaveCursor =
    "\x1b"
    "7";  // position and colours
constexpr std::string_view kRestoreCursor =
    "\x1b"
    "8";
constexpr std::string_view kCallerRegion = "\x1b[1;23r";  // only rows 1..23 scroll
constexpr std::string_view kWholeRegion = "\x1b[r";       // the whole screen scrolls again
constexpr std::string_view kClearToScreenEnd = "\x1b[J";  // erase from the cursor down

// ESC "[" row ";" column "f": cursor to an absolute position.
inline std::string cursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "f";
}

// The sixteen PC text colours by their PC numbers 0..15; backgrounds take the first eight.
enum class Colour : int {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// The PC number of a colour.
constexpr int number(Colour c) { return static_cast<int>(c); }
// The ANSI colour number (0..7) of a PC colour's hue: PC order has blue before red.
constexpr int hueNumber(int pcColour) {
  constexpr int kHues[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kHues[pcColour & 7];
}
constexpr int hueNumber(Colour c) { return hueNumber(number(c)); }
// The PC colour (0..7) of an ANSI colour number: the same swap undoes itself, since it only
// trades blue with red and cyan with yellow.
constexpr int pcHue(int ansiNumber) { return hueNumber(ansiNumber); }
constexpr bool isBright(Colour c) { return number(c) >= 8; }

// The colour sequences. A PC colour is a hue and a brightness, which ANSI sets as bold ("1";
// "0" is normal and resets every other attribute too).
//   colour(fg):      ESC[a;3hm      the foreground, its brightness and hue
//   colour(fg, bg):  ESC[a;3h;4bm   the same on a background
//   hue(fg):         ESC[3hm        the hue alone; the brightness stays as it was set
inline std::string colour(Colour fg) {
  return std::string("\x1b[") + (isBright(fg) ? '1' : '0') + ";3" +
         static_cast<char>('0' + hueNumber(fg)) + "m";
}
inline std::string colour(Colour fg, Colour bg) {
  return std::string("\x1b[") + (isBright(fg) ? '1' : '0') + ";3" +
         static_cast<char>('0' + hueNumber(fg)) + ";4" + static_cast<char>('0' + hueNumber(bg)) +
         "m";
}
inline std::string hue(Colour fg) {
  return std::string("\x1b[3") + static_cast<char>('0' + hueNumber(fg)) + "m";
}

}  // namespace ansi
