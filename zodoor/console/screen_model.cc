// What the caller's 80 by 25 screen shows, kept by walking the bytes sent to it.
#include "zodoor/console/screen_model.h"

#include <algorithm>
#include <vector>

namespace console {
namespace {

// SGR colour 30..37 / 40..47 order to PC colour numbers.
constexpr uint8_t kAnsiToPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};
// Longest escape sequence kept; anything longer is garbage and dropped.
constexpr size_t kMaxEscape = 32;

// A blank in the current attributes, as erases leave it.
Cell blankCell(const ScreenModel& s) {
  Cell c;
  c.fg = static_cast<uint8_t>(s.fgBase + (s.bold ? 8 : 0));
  c.bg = s.bg;
  return c;
}

// The cell at a 1-based position.
Cell& at(ScreenModel& s, int row, int column) { return s.cells[row - 1][column - 1]; }

// Blanks columns fromColumn..toColumn of a row.
void eraseCells(ScreenModel& s, int row, int fromColumn, int toColumn) {
  for (int c = fromColumn; c <= toColumn; ++c) at(s, row, c) = blankCell(s);
}

// Down one row; at the last row the screen scrolls up.
void lineFeed(ScreenModel& s) {
  if (s.row < ScreenModel::kRows) {
    ++s.row;
    return;
  }
  std::move(s.cells.begin() + 1, s.cells.end(), s.cells.begin());
  eraseCells(s, ScreenModel::kRows, 1, ScreenModel::kColumns);
}

// Cursor to a position, kept on the screen.
void moveTo(ScreenModel& s, int row, int column) {
  s.row = std::clamp(row, 1, ScreenModel::kRows);
  s.column = std::clamp(column, 1, ScreenModel::kColumns);
  s.wrapPending = false;
}

// The numbers of a control sequence; an empty one is 0.
std::vector<int> parameters(std::string_view body) {
  std::vector<int> result;
  int value = 0;
  bool any = false;
  for (char c : body) {
    if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 9999);
      any = true;
    } else if (c == ';') {
      result.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  result.push_back(any ? value : 0);
  return result;
}

// SGR: attributes and colours.
void selectGraphics(ScreenModel& s, const std::vector<int>& ps) {
  for (int p : ps) {
    if (p == 0) {
      s.fgBase = 7;
      s.bold = false;
      s.blink = false;
      s.bg = 0;
    } else if (p == 1) {
      s.bold = true;
    } else if (p == 22) {
      s.bold = false;
    } else if (p == 5 || p == 6) {
      s.blink = true;
    } else if (p == 25) {
      s.blink = false;
    } else if (p >= 30 && p <= 37) {
      s.fgBase = kAnsiToPc[p - 30];
    } else if (p == 39) {
      s.fgBase = 7;
    } else if (p >= 40 && p <= 47) {
      s.bg = kAnsiToPc[p - 40];
    } else if (p == 49) {
      s.bg = 0;
    }
  }
}

// A whole control sequence: ESC "[" parameters final.
void controlSequence(ScreenModel& s, std::string_view body, char final) {
  std::vector<int> ps = parameters(body);
  int n = std::max(ps[0], 1);
  switch (final) {
    case 'H':
    case 'f':
      moveTo(s, std::max(ps[0], 1), ps.size() > 1 ? std::max(ps[1], 1) : 1);
      break;
    case 'A':
      moveTo(s, s.row - n, s.column);
      break;
    case 'B':
      moveTo(s, s.row + n, s.column);
      break;
    case 'C':
      moveTo(s, s.row, s.column + n);
      break;
    case 'D':
      moveTo(s, s.row, s.column - n);
      break;
    case 'J':
      if (ps[0] == 2) {
        for (int r = 1; r <= ScreenModel::kRows; ++r) eraseCells(s, r, 1, ScreenModel::kColumns);
      } else if (ps[0] == 1) {
        for (int r = 1; r < s.row; ++r) eraseCells(s, r, 1, ScreenModel::kColumns);
        eraseCells(s, s.row, 1, s.column);
      } else {
        eraseCells(s, s.row, s.column, ScreenModel::kColumns);
        for (int r = s.row + 1; r <= ScreenModel::kRows; ++r) {
          eraseCells(s, r, 1, ScreenModel::kColumns);
        }
      }
      break;
    case 'K':
      if (ps[0] == 2) {
        eraseCells(s, s.row, 1, ScreenModel::kColumns);
      } else if (ps[0] == 1) {
        eraseCells(s, s.row, 1, s.column);
      } else {
        eraseCells(s, s.row, s.column, ScreenModel::kColumns);
      }
      break;
    case 'm':
      selectGraphics(s, ps);
      break;
    case 's':
      s.savedRow = s.row;
      s.savedColumn = s.column;
      break;
    case 'u':
      moveTo(s, s.savedRow, s.savedColumn);
      break;
    default:
      break;  // reports, modes and the rest change no cell
  }
}

// Feeds one byte of an escape sequence; true once the sequence has ended.
bool escapeByte(ScreenModel& s, char b) {
  std::string& e = s.pendingEscape;
  e += b;
  if (e.size() == 2) {
    if (b == '[') return false;
    if (std::string_view("()*+#%").find(b) != std::string_view::npos) return false;
    if (b == '7') {
      s.savedRow = s.row;
      s.savedColumn = s.column;
    } else if (b == '8') {
      moveTo(s, s.savedRow, s.savedColumn);
    }
    return true;  // other two-byte sequences change nothing here
  }
  if (e[1] != '[') return true;  // character set choice: ESC "(" and one byte
  unsigned char u = static_cast<unsigned char>(b);
  if (u >= 0x40 && u <= 0x7e) {
    controlSequence(s, std::string_view(e).substr(2, e.size() - 3), b);
    return true;
  }
  return e.size() >= kMaxEscape || u < 0x20;
}

// A character cell write; false when it is the bottom-right cell and is left out.
bool putCharacter(ScreenModel& s, unsigned char ch) {
  if (s.wrapPending) {
    s.column = 1;
    s.wrapPending = false;
    lineFeed(s);
  }
  if (s.row == ScreenModel::kRows && s.column == ScreenModel::kColumns) return false;
  Cell& c = at(s, s.row, s.column);
  c = blankCell(s);
  c.ch = ch;
  c.blink = s.blink;
  if (s.column == ScreenModel::kColumns) {
    s.wrapPending = true;
  } else {
    ++s.column;
  }
  return true;
}

}  // namespace

// The one screen of the caller.
ScreenModel& screenModel() {
  static ScreenModel screen;
  return screen;
}

// A blank screen.
void resetScreen(ScreenModel& screen) { screen = ScreenModel{}; }

// Control characters, escape sequences and characters, byte by byte.
void feed(ScreenModel& s, std::string_view bytes, std::string* out) {
  for (char b : bytes) {
    unsigned char u = static_cast<unsigned char>(b);
    bool keep = true;
    if (!s.pendingEscape.empty()) {
      if (escapeByte(s, b)) s.pendingEscape.clear();
    } else if (u == 0x1b) {
      s.pendingEscape = b;
    } else if (u == '\r') {
      s.column = 1;
      s.wrapPending = false;
    } else if (u == '\n') {
      s.wrapPending = false;
      lineFeed(s);
    } else if (u == '\b') {
      s.wrapPending = false;
      if (s.column > 1) --s.column;
    } else if (u == '\t') {
      moveTo(s, s.row, std::min(ScreenModel::kColumns, (s.column - 1) / 8 * 8 + 9));
    } else if (u >= 0x20 && u != 0x7f) {
      keep = putCharacter(s, u);
    }
    if (out && keep) *out += b;
  }
}

// A copy of one cell.
Cell cellAt(const ScreenModel& screen, int row, int column) {
  if (row < 1 || row > ScreenModel::kRows || column < 1 || column > ScreenModel::kColumns) {
    return Cell{};
  }
  return screen.cells[row - 1][column - 1];
}

}  // namespace console
