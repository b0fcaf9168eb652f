// Pictures drawn on the local screen through a small ANSI interpreter.
#include "hxnetapp/ansi_picture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "hxnetapp/screen.h"

namespace hx {
namespace {

constexpr unsigned char kEscape = 27;
constexpr std::size_t kLongestSequence = 50;
constexpr std::size_t kMostDigits = 2;
// ANSI colour order (black, red, green, brown, blue, magenta, cyan, grey) as screen colours.
constexpr int kScreenColourOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The numbers of a sequence; an empty place is absent.
std::vector<std::optional<int>> parameters(std::string_view body) {
  std::vector<std::optional<int>> numbers;
  std::optional<int> current;
  for (char c : body) {
    if (c == ';') {
      numbers.push_back(current);
      current.reset();
    } else {
      current = current.value_or(0) * 10 + (c - '0');
    }
  }
  numbers.push_back(current);
  return numbers;
}

// The number at `index`, or `absent` when that place is empty or missing.
int countOr(const std::vector<std::optional<int>>& numbers, std::size_t index, int absent) {
  return index < numbers.size() && numbers[index] ? *numbers[index] : absent;
}

// The interpreter's colours become the screen's as a character is drawn.
void applyColours(const AnsiInterpreter& in) {
  int text = in.reverse ? in.background : in.foreground;
  int back = in.reverse ? in.foreground : in.background;
  setTextColour(text + (in.bright ? 8 : 0) + (in.blink ? kBlink : 0));
  setBackground(back);
}

// Draws a character as it is, in the colours the picture has chosen.
void drawAsText(const AnsiInterpreter& in, unsigned char c) {
  applyColours(in);
  putGlyph(c);
}

// Colours and attributes from the numbers of an ESC[...m.
void selectGraphics(AnsiInterpreter& in, const std::vector<std::optional<int>>& numbers) {
  for (const auto& number : numbers) {
    int code = number.value_or(0);
    if (code == 0) {
      in.foreground = 7;
      in.background = 0;
      in.bright = in.blink = in.reverse = false;
    } else if (code == 1) {
      in.bright = true;
    } else if (code == 5) {
      in.blink = true;
    } else if (code == 7) {
      in.reverse = true;
    } else if (code >= 30 && code <= 37) {
      in.foreground = kScreenColourOfAnsi[code - 30];
    } else if (code >= 40 && code <= 47) {
      in.background = kScreenColourOfAnsi[code - 40];
    }
  }
}

// Carries out a complete sequence; false when its final character has no meaning here.
bool carryOut(AnsiInterpreter& in, char final, std::string_view body) {
  const auto numbers = parameters(body);
  const ScreenState& at = screenState();
  switch (final) {
    case 'A': moveCursor(std::max(1, at.row - countOr(numbers, 0, 1)), at.column); return true;
    case 'B': moveCursor(std::min(kScreenRows, at.row + countOr(numbers, 0, 1)), at.column); return true;
    case 'C': moveCursor(at.row, std::min(kScreenColumns, at.column + countOr(numbers, 0, 1))); return true;
    case 'D': moveCursor(at.row, std::max(1, at.column - countOr(numbers, 0, 1))); return true;
    case 'H':
    case 'f': {
      int row = std::max(1, countOr(numbers, 0, 1));
      int column = std::max(1, countOr(numbers, 1, 1));
      if (row <= kScreenRows && column <= kScreenColumns) moveCursor(row, column);
      return true;
    }
    case 'J': {
      int row = at.row;
      if (!numbers[0]) return true;
      if (*numbers[0] == 2) {
        clearScreen();
      } else if (*numbers[0] == 0) {
        clearRows(row, kScreenRows);
      } else if (*numbers[0] == 1) {
        clearRows(1, row);
      }
      return true;
    }
    case 'K': clearToEndOfLine(); return true;
    case 'm': selectGraphics(in, numbers); return true;
    case 's':
      in.hasSaved = true;
      in.savedRow = at.row;
      in.savedColumn = at.column;
      return true;
    case 'u':
      if (in.hasSaved) moveCursor(in.savedRow, in.savedColumn);
      in.hasSaved = false;
      return true;
    default: return false;
  }
}

// A sequence that cannot be interpreted shows as the characters it was made of.
void abandonSequence(AnsiInterpreter& in, unsigned char last) {
  std::string text;
  text.swap(in.sequence);
  text += static_cast<char>(last);
  for (char c : text) drawAsText(in, static_cast<unsigned char>(c));
}

// The number being typed in a sequence has this many digits so far.
std::size_t digitsAtEnd(std::string_view sequence) {
  std::size_t digits = 0;
  while (digits < sequence.size() && sequence[sequence.size() - 1 - digits] >= '0' &&
         sequence[sequence.size() - 1 - digits] <= '9') {
    ++digits;
  }
  return digits;
}

// One more character of an open ESC[ sequence.
void feedSequence(AnsiInterpreter& in, unsigned char c) {
  bool digit = c >= '0' && c <= '9';
  if (in.sequence.size() + 1 > kLongestSequence ||
      (digit && digitsAtEnd(in.sequence) >= kMostDigits) || c == kEscape || c == '[') {
    abandonSequence(in, c);
    return;
  }
  if (digit || c == ';') {
    in.sequence += static_cast<char>(c);
    return;
  }
  std::string body = in.sequence.substr(2);
  if (carryOut(in, static_cast<char>(c), body)) {
    in.sequence.clear();
  } else {
    abandonSequence(in, c);
  }
}

}  // namespace

// Draws one character of a picture, carrying on a sequence begun before.
void feedAnsi(AnsiInterpreter& in, unsigned char c) {
  if (!in.sequence.empty()) {
    feedSequence(in, c);
    return;
  }
  if (in.inEscape) {
    in.inEscape = false;
    if (c == '[') {
      in.sequence = "\x1b[";
    } else {
      drawAsText(in, kEscape);
      drawAsText(in, c);
    }
    return;
  }
  switch (c) {
    case kEscape: in.inEscape = true; return;
    case 7: bell(); return;
    case 8: eraseLeft(); return;
    case 9: {
      const ScreenState& at = screenState();
      int nextStop = (at.column / 8 + 1) * 8;
      if (nextStop >= kScreenColumns) {
        newLine();
      } else {
        moveCursor(at.row, nextStop);
      }
      return;
    }
    case 10: setBackground(kBlack); lineFeed(); return;
    case 13: setBackground(kBlack); carriageReturn(); return;
    case 11: moveCursor(1, 1); return;
    case 12: setBackground(kBlack); clearScreen(); return;
    default: drawAsText(in, c); return;
  }
}

// Draws a picture given as lines of 80 characters, fed one after the other.
void renderAnsiPicture(std::span<const std::string_view> lines) {
  AnsiInterpreter interpreter;
  for (std::string_view line : lines) {
    for (char c : line) feedAnsi(interpreter, static_cast<unsigned char>(c));
  }
  // A sequence left open at the end shows as text.
  if (interpreter.inEscape) drawAsText(interpreter, kEscape);
  for (char c : interpreter.sequence) drawAsText(interpreter, static_cast<unsigned char>(c));
  flush();
}

}  // namespace hx
