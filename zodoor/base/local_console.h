// The sysop's console in the batch modes: plain lines, with clearing, colours and positions as
// ANSI sequences only when standard output is a terminal (a redirected log gets plain lines).
#pragma once

#include <string_view>

namespace localcon {

void clear();
void color(int foreground, int background = 0);
// Moves the cursor on a terminal; in a log it only ends the line under way.
void moveTo(int row, int column);
void print(std::string_view cp437Text);
void printLine(std::string_view cp437Text = {});
void bell();
void flush();

// The host's part (local_console-posix.cc): whether standard output is a terminal that takes the
// ANSI sequences.
bool outputIsTerminal();

}  // namespace localcon
