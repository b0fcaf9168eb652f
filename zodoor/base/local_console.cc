// The sysop's console in the batch modes: ANSI on a terminal, plain lines in a log.
#include "zodoor/base/local_console.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "zodoor/base/ansi.h"
#include "zodoor/base/bytes8.h"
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

// An empty view may hold no pointer at all, which fwrite must not be given.
void write(std::string_view bytes) {
  if (bytes.empty()) return;
  writeOutput(bytes, console().utf8);
  // A terminal shows each line as soon as it ends; a log takes its bytes a piece at a time.
  if (console().terminal && bytes.find('\n') != std::string_view::npos) flushOutput();
}

}  // namespace

void clear() {
  if (console().terminal) {
    write(std::string(ansi::kClearScreen) + std::string(ansi::kCursorHome));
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
  code += std::to_string(30 + ansi::hueNumber(foreground)) + ";" +
          std::to_string(40 + ansi::hueNumber(background)) + "m";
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

// Whether any of the eight bytes of w is below 32 or is 127: the bytes that a control byte or a
// line end may be. (A byte of 128 or above never counts.)
static bool mayHoldControlBytes(uint64_t w) {
  return (bytes8::anyBelow(w, 0x20) | bytes8::anyEqual(w, 0x7F)) != 0;
}

// Calls look(k) for the bytes text[k] that may be below 32 or 127: every byte of an eight-byte
// word that holds one, and every byte of the tail. The other words, most of a text, are passed
// over whole.
template <typename Look>
static void lookAtLowBytes(std::string_view text, Look look) {
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    if (!mayHoldControlBytes(bytes8::load(text.data() + i))) continue;
    for (size_t k = i; k < i + 8; ++k) look(k);
  }
  for (; i < text.size(); ++i) look(i);
}

// Each control byte of text turned into "?", where it lies.
static void maskControlBytes(std::span<char> text) {
  lookAtLowBytes(std::string_view(text.data(), text.size()), [text](size_t k) {
    if (isControlByte(text[k])) text[k] = '?';
  });
}

// The text with its control bytes shown as "?", in UTF-8 where the console wants it.
[[gnu::noinline]] static void writeShown(std::string_view cp437Text, bool utf8) {
  std::string shown(cp437Text);
  maskControlBytes(shown);
  write(utf8 ? cp437::toUtf8(shown) : shown);
}

// The text on the console, and where the cursor ends up in a log.
static void printOn(Console& c, std::string_view cp437Text) {
  // One pass finds both a control byte and the last line end.
  bool plain = true;
  size_t lineEnd = std::string_view::npos;
  lookAtLowBytes(cp437Text, [&](size_t k) {
    if (cp437Text[k] == '\n') lineEnd = k;
    if (isControlByte(cp437Text[k])) plain = false;
  });
  if (plain && !c.utf8) {
    write(cp437Text);
  } else {
    writeShown(cp437Text, c.utf8);
  }
  c.column = lineEnd == std::string_view::npos ? c.column + static_cast<int>(cp437Text.size())
                                               : static_cast<int>(cp437Text.size() - lineEnd);
}

static void endLine(Console& c) {
  write(c.terminal ? "\r\n" : "\n");
  c.column = 1;
}

void print(std::string_view cp437Text) { printOn(console(), cp437Text); }

void printColouredLine(std::initializer_list<ColouredText> pieces) {
  Console& c = console();
  if (!c.terminal) {
    // A log shows no colours: the texts, their control bytes as "?", go out as one line. A
    // batch run prints thousands of these, and one write for the line costs less than one for
    // each piece.
    char line[256];
    size_t n = 0;
    for (const ColouredText& piece : pieces) {
      if (piece.text.size() > sizeof line - 1 - n) {
        n = sizeof line;
        break;
      }
      if (!piece.text.empty()) std::memcpy(line + n, piece.text.data(), piece.text.size());
      n += piece.text.size();
    }
    if (n < sizeof line) {
      maskControlBytes(std::span<char>(line, n));
      line[n++] = '\n';
      write(std::string_view(line, n));
      c.column = 1;
      return;
    }
  }
  for (const ColouredText& piece : pieces) {
    if (c.terminal) color(piece.foreground, 0);
    printOn(c, piece.text);
  }
  endLine(c);
}

void printLine(std::string_view cp437Text) {
  Console& c = console();
  printOn(c, cp437Text);
  endLine(c);
}

void bell() {
  if (console().terminal) write("\a");
}

void flush() { flushOutput(); }

bool showsPositions() { return console().terminal; }

void tellSysop(std::string_view text) {
  flushOutput();
  std::string line = "zodoor: " + std::string(text);
  maskControlBytes(line);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace localcon
