// Screen files: cursor-moving screens sent whole, plain files paged, then the Enter pause.
#include "zodoor/console/show_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/base/ansi.h"
#include "zodoor/console/display.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/input.h"
#include "zodoor/console/output.h"

namespace console {
namespace {

// Screen files are a few screens each; the report files grow by a block a look-up.
constexpr size_t kMaxShownFileBytes = 16 << 20;

constexpr int kLinesPerPage = 21;
constexpr int kLastRow = 23;

// A file with any of these (in either case) draws by moving the cursor: it must reach the
// terminal unbroken.
constexpr std::array<std::string_view, 5> kCursorMoves = {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D",
                                                          "\x1b[S"};

// Whether any line moves the cursor up, down, left, right or scrolls.
bool movesTheCursor(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    std::string up = text::upper(line);
    for (std::string_view move : kCursorMoves) {
      if (up.find(move) != std::string::npos) return true;
    }
  }
  return false;
}

// The page prompt; true when the caller asks to stop.
bool pagePromptSaysExit() {
  DisplayText({.text = " Press (%}ENTER}) to Continue or (%}E}) to Exit ",
               .row = kLastRow,
               .foreground = Colour::LightRed,
               .centre = true,
               .markup = true});
  const Answer key = readAnswer({.maxLength = 1, .hotKey = true, .moveToNextLine = false});
  return text::upper(text::trim(key.text)) == "E";
}

// The lines, each ended by NUL CR LF, with the page prompt after every 21.
void sendPlainLines(const std::vector<std::string>& lines) {
  State& s = state();
  int onPage = 0;
  for (const std::string& line : lines) {
    emit(line + std::string(ansi::kFileLineEnd));
    s.cursorRow = std::min(kLastRow, s.cursorRow + 1);
    s.cursorCol = 1;
    if (++onPage == kLinesPerPage) {
      if (pagePromptSaysExit()) return;
      ClearScreen();
      onPage = 0;
    }
  }
}

}  // namespace

// The screen file, cleared screen first and the Enter pause after; "File not found!" otherwise.
void ShowFile(std::string_view fileName) {
  OutputBatch batch;
  const std::string name = text::trim(fileName);
  std::optional<std::string> contents;
  if (!name.empty()) contents = dos::readFile(name, kMaxShownFileBytes);
  if (!contents) {
    NewLines(1);
    FileNotFound();
    return;
  }

  ClearScreen();
  const std::vector<std::string> lines = dos::splitLines(*contents);
  if (movesTheCursor(lines)) {
    std::string screen;
    for (const std::string& line : lines) screen += line;
    screen += '\0';
    emit(screen);
    state().cursorRow = std::clamp(static_cast<int>(lines.size()), 1, kLastRow);
  } else {
    sendPlainLines(lines);
  }
  PressEnter();
}

void FileNotFound(int row) {
  DisplayText({.text = "File not found!",
               .row = row,
               .foreground = Colour::LightRed,
               .centre = true,
               .newLine = true,
               .beep = true});
  Delay(2);
}

}  // namespace console
