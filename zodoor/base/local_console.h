// The sysop's console in the batch modes: plain lines, with clearing, colours and positions as
// ANSI sequences only when standard output is a terminal (a redirected log gets plain lines).
#pragma once

#include <initializer_list>
#include <string_view>

namespace localcon {

void clear();
void color(int foreground, int background = 0);
// Moves the cursor on a terminal; in a log it only ends the line under way.
void moveTo(int row, int column);
void print(std::string_view cp437Text);
void printLine(std::string_view cp437Text = {});
// A line of pieces, each in its colour on black: what color and print for each piece and then
// printLine give, in one go.
struct ColouredText {
  int foreground;
  std::string_view text;
};
void printColouredLine(std::initializer_list<ColouredText> pieces);
void bell();
void flush();
// Whether the console is a terminal, which shows positions and colours, rather than a log.
bool showsPositions();
// A line for the sysop on standard error, "zodoor: " and the text, sent at once and after what
// the console still holds, so that a log of both keeps their order. Control bytes show as "?".
void tellSysop(std::string_view text);

// The host's part (local_console-posix.cc, local_console-win32.cc): whether standard output is a
// terminal that takes the ANSI sequences.
bool outputIsTerminal();
// Writes bytes (CP437, or UTF-8 when utf8) to standard output, perhaps holding them back until
// flushOutput: a terminal or log gets them as they are; a Windows console, which takes
// characters rather than bytes, the characters they stand for. False when the output is gone.
bool writeOutput(std::string_view bytes, bool utf8);
// Sends on whatever writeOutput still holds; false when the output is gone.
bool flushOutput();

}  // namespace localcon
