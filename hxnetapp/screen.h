// The local text screen: 80 by 25 cells in sixteen colours, drawn with ANSI sequences on the terminal.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace hx {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

// Screen colours 0-15; adding kBlink to a text colour makes it blink.
enum Colour : int {
  kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6, kLightGrey = 7,
  kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10, kLightCyan = 11, kLightRed = 12,
  kLightMagenta = 13, kYellow = 14, kWhite = 15,
};
constexpr int kBlink = 16;

// Exit codes of the program.
constexpr int kExitWritten = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitDeclined = 2;
constexpr int kExitEndOfInput = 3;

// Where the cursor is, the colours of the next character, and what is still to be sent.
struct ScreenState {
  int row = 1;
  int column = 1;
  int foreground = kLightGrey;
  int background = kBlack;
  bool blink = false;
  bool utf8 = false;
  int sentAttribute = -1;
  bool skipLineFeed = false;
  std::string pending;
};

ScreenState& screenState();

// Seams for tests: where the screen's bytes go and where keys come from.
using OutputSink = bool (*)(std::string_view bytes);
using KeySource = int (*)();
void setOutputSink(OutputSink sink);
void setKeySource(KeySource source);

// Opens the terminal and starts a blank screen model in the locale's character set.
void startScreen();
// Forgets everything: cursor home, grey on black, nothing pending.
void resetScreen(bool utf8);

// Colours: text colour 0-15 (+kBlink), background 0-7.
void setTextColour(int colour);
void setBackground(int colour);

void putGlyph(unsigned char glyph);
void writeText(std::string_view text);
// Writes the text and ends the line.
void writeLine(std::string_view text = {});
void newLine();
void lineFeed();
void carriageReturn();
void moveCursor(int row, int column);
void clearScreen();
void clearToEndOfLine();
// Blanks whole rows from `first` to `last`; the cursor stays.
void clearRows(int first, int last);
// Erases the character left of the cursor; at column 1 the last one of the row above.
void eraseLeft();
void bell();

// Sends what is pending in one write.
void flush();

// One key without echo; at the end of input the program ends with kExitEndOfInput.
int readKey();
// One key folded to upper case (a to z only).
int readKeyUpper();
// A typed line with echo, Backspace and Enter, cut to maxLength characters.
std::string readLine(std::size_t maxLength);

// The questionnaire ends before its last screen (the sysop declines, the input ends, the
// terminal is gone): endProgram throws ProgramEnd, which only main catches.
struct ProgramEnd {
  int exitCode;
};
[[noreturn]] void endProgram(int exitCode);
// Sends what is still pending and puts the terminal back: main's last step. Returns exitCode.
int finishScreen(int exitCode);

}  // namespace hx
