// The local terminal seam: raw key reading, one write per screen operation, restore on every way out.
#pragma once
#include <string_view>

namespace hx::term {

// What readByte returns when input has ended or the terminal has closed.
constexpr int kEndOfInput = -1;
// What readByteWithin returns when no byte came in time.
constexpr int kNoByte = -2;

// Takes the keyboard: keys one at a time without echo when standard input is a terminal.
// The terminal is put back as it was at exit, on Ctrl-C, on a hang-up and on termination.
void open();

// Puts the terminal back as it was; safe to call more than once.
void restore();

// True when the locale wants UTF-8 rather than raw CP437 bytes.
bool localeIsUtf8();

// Writes bytes to the screen; false when the terminal is gone.
bool write(std::string_view bytes);

// Blocks until a byte comes in; kEndOfInput at the end of input.
int readByte();

// The next byte if one comes within `milliseconds`, else kNoByte.
int readByteWithin(int milliseconds);

// True when keys come from a terminal rather than a pipe or file.
bool keysFromTerminal();

}  // namespace hx::term
