// The sysop's console in the batch modes: ANSI on a terminal, plain lines in a log.
#include "zodoor/base/local_console.h"

#include <cstdio>
#include <string>

#include "zodoor/base/cp437.h"

namespace localcon {

namespace {

struct Console {
  bool terminal = outputIsTerminal();
  bool utf8 = terminal && cp437::localeIsUtf8();
  int column = 1;  // in a log: where the next character goes on the current line
};

Console& console() {
  static Console c;
  return c;
}

// ANSI colour numbers of the sixteen PC colours: PC order is blue before red.
const int kAnsiHue[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// An empty view may hold no pointer at all, which fwrite must not be given.
void write(std::string_view bytes) {
  if (!bytes.empty()) writeOutput(bytes, console().utf8);
}

}  // namespace

void clear() {
  if (console().terminal) {
    write("\x1b[2J\x1b[H");
  } else if (console().column != 1) {
    write("\n");
  }
  console().column = 1;
}

void color(int foreground, int background) {
  if (!console().terminal) return;
  bool blink = foreground >= 16;
  foreground &= 15;
  std::string code = "\x1b[0;";
  if (foreground >= 8) code += "1;";
  if (blink) code += "5;";
  code += std::to_string(30 + kAnsiHue[foreground & 7]) + ";" +
          std::to_string(40 + kAnsiHue[background & 7]) + "m";
  write(code);
}

void moveTo(int row, int column) {
  if (console().terminal) {
    write("\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H");
    console().column = column;
    return;
  }
  // A log has no positions: a move only ends the line that is under way.
  if (console().column != 1) {
    write("\n");
    console().column = 1;
  }
}

// Texts printed here come from the game's files, which remote players fill: a control byte in
// them (ESC above all) must not reach the sysop's terminal or log as a command.
static inline bool isControlByte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return (b < 0x20 && c != '\n' && c != '\t') || b == 0x7F;
}

static std::string shownText(std::string_view cp437Text) {
  std::string out(cp437Text);
  for (char& c : out)
    if (isControlByte(c)) c = '?';
  return out;
}

void print(std::string_view cp437Text) {
  Console& c = console();
  // One pass finds both a control byte and the last line end.
  bool plain = true;
  size_t lineEnd = std::string_view::npos;
  for (size_t i = 0; i < cp437Text.size(); ++i) {
    if (!isControlByte(cp437Text[i])) {
      if (cp437Text[i] == '\n') lineEnd = i;
      continue;
    }
    plain = false;
  }
  if (plain && !c.utf8) {
    write(cp437Text);
  } else {
    const std::string shown = shownText(cp437Text);
    write(c.utf8 ? cp437::toUtf8(shown) : shown);
  }
  c.column = lineEnd == std::string_view::npos ? c.column + static_cast<int>(cp437Text.size())
                                               : static_cast<int>(cp437Text.size() - lineEnd);
}

void printLine(std::string_view cp437Text) {
  print(cp437Text);
  write(console().terminal ? "\r\n" : "\n");
  console().column = 1;
}

void bell() {
  if (console().terminal) write("\a");
}

void flush() { flushOutput(); }

}  // namespace localcon
