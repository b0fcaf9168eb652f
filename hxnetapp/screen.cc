// The local text screen: a cursor and colour model whose every change is sent as ANSI.
#include "hxnetapp/screen.h"

#include <algorithm>
#include <cstdio>

#include "hxnetapp/ansi_codes.h"
#include "hxnetapp/cp437.h"
#include "hxnetapp/terminal.h"

namespace hx {
namespace {

ScreenState screen;
OutputSink outputSink = term::write;
KeySource keySource = term::readByte;

constexpr char kEndOfInputNotice[] = "End of input: the application was not written.";

// The PC text attribute of the next character: colour, background, blink.
int currentAttribute() {
  return (screen.foreground & 15) | ((screen.background & 7) << 4) | (screen.blink ? 128 : 0);
}

// Brings the terminal's colours up to date before a cell is drawn or cleared.
void sendAttribute() {
  if (screen.sentAttribute == currentAttribute()) return;
  screen.pending += ansi::attribute(screen.foreground, screen.background, screen.blink);
  screen.sentAttribute = currentAttribute();
}

// One glyph in the terminal's character set.
void appendGlyph(unsigned char glyph) {
  if (screen.utf8) {
    appendUtf8Glyph(screen.pending, glyph);
  } else if (glyph < 32 || glyph == 127) {
    // A raw control code would act on the terminal instead of being drawn.
    screen.pending += glyph == 0 ? ' ' : '?';
  } else {
    screen.pending += static_cast<char>(glyph);
  }
}

// Tells the terminal where the cursor is now.
void sendCursor() { screen.pending += ansi::cursorTo(screen.row, screen.column); }

// Down one row; the screen scrolls when the cursor is on the last one.
void advanceRow() { screen.row = std::min(screen.row + 1, kScreenRows); }

// Waits for a key as the terminal sends it; escape sequences of cursor keys come as one ESC.
int nextKey() {
  flush();
  for (;;) {
    int key = keySource();
    if (key == term::kEndOfInput) {
      carriageReturn();
      newLine();
      writeText(kEndOfInputNotice);
      newLine();
      endProgram(kExitEndOfInput);
    }
    if (screen.skipLineFeed) {
      screen.skipLineFeed = false;
      if (key == '\n') continue;
    }
    if (key == 27 && keySource == term::readByte && term::keysFromTerminal()) {
      int next = term::readByteWithin(30);
      if (next == '[' || next == 'O') {
        int tail;
        do {
          tail = term::readByteWithin(30);
        } while (tail >= 0 && !(tail >= 0x40 && tail <= 0x7E));
      }
      return 27;
    }
    if (screen.utf8 && key >= 0xC0 && key < 0xF8) {
      int extra = key >= 0xF0 ? 3 : key >= 0xE0 ? 2 : 1;
      char32_t code = static_cast<char32_t>(key & (0x3F >> extra));
      for (int i = 0; i < extra; ++i) {
        int more = keySource == term::readByte ? term::readByteWithin(100) : keySource();
        if (more < 0 || (more & 0xC0) != 0x80) return '?';
        code = (code << 6) | static_cast<char32_t>(more & 0x3F);
      }
      return cp437FromUnicode(code);
    }
    return key;
  }
}

}  // namespace

ScreenState& screenState() { return screen; }
void setOutputSink(OutputSink sink) { outputSink = sink; }
void setKeySource(KeySource source) { keySource = source; }

// Opens the terminal and starts a blank screen model in the locale's character set.
void startScreen() {
  term::open();
  resetScreen(term::localeIsUtf8());
}

// Forgets everything: cursor home, grey on black, nothing pending.
void resetScreen(bool utf8) {
  screen = ScreenState{};
  screen.utf8 = utf8;
}

// Text colour 0-15, plus kBlink to blink.
void setTextColour(int colour) {
  screen.foreground = colour & 15;
  screen.blink = (colour & kBlink) != 0;
}

// Background 0-7.
void setBackground(int colour) { screen.background = colour & 7; }

// Draws one CP437 glyph at the cursor and moves on, to the next row after column 80.
void putGlyph(unsigned char glyph) {
  sendAttribute();
  appendGlyph(glyph);
  if (screen.column < kScreenColumns) {
    ++screen.column;
    return;
  }
  screen.pending += ansi::kNewLine;
  screen.column = 1;
  advanceRow();
}

// Draws text at the cursor.
void writeText(std::string_view text) {
  for (char c : text) putGlyph(static_cast<unsigned char>(c));
}

// Writes the text and ends the line.
void writeLine(std::string_view text) {
  writeText(text);
  newLine();
}

// Column 1 of the next row.
void newLine() {
  sendAttribute();
  screen.pending += ansi::kNewLine;
  screen.column = 1;
  advanceRow();
}

// The next row, same column.
void lineFeed() {
  sendAttribute();
  screen.pending += ansi::kIndex;
  advanceRow();
}

// Column 1 of this row.
void carriageReturn() {
  screen.pending += ansi::kCarriageReturn;
  screen.column = 1;
}

// Cursor to row, column (1-based, inside the screen).
void moveCursor(int row, int column) {
  screen.row = std::clamp(row, 1, kScreenRows);
  screen.column = std::clamp(column, 1, kScreenColumns);
  sendCursor();
}

// Blank screen in the current background, cursor home.
void clearScreen() {
  sendAttribute();
  screen.pending += ansi::kClearScreen;
  screen.pending += ansi::kHome;
  screen.row = 1;
  screen.column = 1;
}

// Blanks from the cursor to the end of its row.
void clearToEndOfLine() {
  sendAttribute();
  screen.pending += ansi::kClearToEndOfLine;
}

// Blanks whole rows from `first` to `last`; the cursor stays.
void clearRows(int first, int last) {
  sendAttribute();
  for (int row = first; row <= last; ++row) {
    screen.pending += ansi::cursorTo(row, 1);
    screen.pending += ansi::kClearLine;
  }
  sendCursor();
}

// Erases the character left of the cursor; at column 1 the last one of the row above.
// Moves are relative, so the erase lands on the right row of a terminal taller than the screen.
void eraseLeft() {
  const char* back;
  if (screen.column > 1) {
    --screen.column;
    back = ansi::kCursorLeft;
    screen.pending += back;
  } else if (screen.row > 1) {
    --screen.row;
    screen.column = kScreenColumns;
    back = ansi::kToLastColumn;
    screen.pending += ansi::kCursorUp;
    screen.pending += back;
  } else {
    return;
  }
  sendAttribute();
  appendGlyph(' ');
  screen.pending += back;
}

// The terminal's bell.
void bell() { screen.pending += ansi::kBell; }

// Sends what is pending in one write; a terminal that has gone ends the program.
void flush() {
  if (screen.pending.empty()) return;
  std::string bytes;
  bytes.swap(screen.pending);
  if (!outputSink(bytes)) endProgram(kExitEndOfInput);
}

// One key without echo; at the end of input the program ends with kExitEndOfInput.
int readKey() { return nextKey(); }

// One key folded to upper case (a to z only).
int readKeyUpper() {
  int key = readKey();
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// A typed line with echo, Backspace and Enter, cut to maxLength characters.
std::string readLine(std::size_t maxLength) {
  std::string line;
  for (;;) {
    int key = nextKey();
    if (key == '\r' || key == '\n') {
      screen.skipLineFeed = key == '\r';
      newLine();
      flush();
      return line;
    }
    if (key == 8 || key == 127) {
      if (!line.empty()) {
        line.pop_back();
        eraseLeft();
      }
      continue;
    }
    if (key < 32 || key == 27) continue;
    if (line.size() >= maxLength) {
      bell();
      continue;
    }
    line += static_cast<char>(key);
    putGlyph(static_cast<unsigned char>(key));
  }
}

void endProgram(int exitCode) { throw ProgramEnd{exitCode}; }

int finishScreen(int exitCode) {
  if (!screen.pending.empty()) {
    std::string bytes;
    bytes.swap(screen.pending);
    outputSink(bytes);
  }
  term::restore();
  return exitCode;
}

}  // namespace hx
