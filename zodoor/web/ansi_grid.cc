// What an 80-column ANSI terminal shows of a CP437 file, walked byte by byte.
//
// The terminal is the one the end-to-end tests read screens through (a VT-style emulator with
// autowrap): a character written in the last column leaves the cursor there until the next
// character wraps; line feed goes down without returning; the cursor moves, erasures and
// colours act as there. It is a CP437 terminal in what it shows: the control bytes other than
// BS, HT, LF, CR and ESC show their PC glyphs (BEL rings and NUL shows nothing), blink blinks,
// and SUB ends the file (a SAUCE record may follow, which no BBS shows). Unlike that emulator
// it saves and restores the cursor on ESC [ s / ESC [ u, as ANSI.SYS and BBS terminals do.
#include "zodoor/web/ansi_grid.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "zodoor/base/ansi.h"

namespace web {
namespace {

constexpr unsigned char kEsc = 0x1b, kEndOfFile = 0x1a;
// Tab stops every 8 columns; past the last the cursor goes to the last column.
constexpr int kTabWidth = 8;
constexpr int kMaxParameter = 9999;

struct Attributes {
  uint8_t fgBase = 7;  // 0..7, before bold
  uint8_t bg = 0;      // 0..7
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

struct Cursor {
  int row = 0;     // 0-based from the top of the page
  int column = 0;  // 0..80; 80 after the last column was written, until the next character
  Attributes attributes;
};

struct Terminal {
  std::deque<GridRow> rows;
  Cursor cursor;
  std::optional<Cursor> saved;  // ESC 7: position and attributes
  int savedRow = 0;             // ESC [ s: position only
  int savedColumn = 0;
  bool autowrap = true;
  GridCell blankBelow;  // what rows not yet reached hold: an erase to the end sets it
};

// A blank as erasing leaves it: the current colours.
GridCell blank(const Attributes& a) {
  const uint8_t fg = a.fgBase + (a.bold ? 8 : 0);
  return {.ch = ' ', .fg = a.reverse ? a.bg : fg, .bg = a.reverse ? fg : a.bg, .blink = a.blink};
}

// The row the cursor is on, made (and every row above it) when first reached.
GridRow& rowAt(Terminal& t, int row) {
  while (static_cast<int>(t.rows.size()) <= row) {
    GridRow fresh;
    fresh.fill(t.blankBelow);
    t.rows.push_back(fresh);
  }
  return t.rows[row];
}

void moveToRow(Terminal& t, int row) {
  t.cursor.row = std::clamp(row, 0, kGridMaxRows - 1);
  rowAt(t, t.cursor.row);
}

// Down one row; below the tallest page the top row scrolls away.
void lineFeed(Terminal& t) {
  if (t.cursor.row < kGridMaxRows - 1) {
    moveToRow(t, t.cursor.row + 1);
    return;
  }
  t.rows.pop_front();
  rowAt(t, t.cursor.row);
}

void keepColumnOnScreen(Terminal& t) {
  t.cursor.column = std::clamp(t.cursor.column, 0, kGridColumns - 1);
}

// Left n columns; from just after the last column that counts from the last column.
void cursorBack(Terminal& t, int n) {
  t.cursor.column = std::min(t.cursor.column, kGridColumns - 1) - n;
  keepColumnOnScreen(t);
}

void eraseColumns(Terminal& t, int row, int from, int to) {
  GridRow& r = rowAt(t, row);
  const GridCell b = blank(t.cursor.attributes);
  for (int c = std::max(from, 0); c <= std::min(to, kGridColumns - 1); ++c) r[c] = b;
}

void eraseRows(Terminal& t, int from, int to) {
  for (int r = from; r <= to; ++r) eraseColumns(t, r, 0, kGridColumns - 1);
}

// ED: 0 from the cursor to the end, 1 from the top to the cursor, 2 and 3 all.
void eraseInDisplay(Terminal& t, int how) {
  const int last = static_cast<int>(t.rows.size()) - 1;
  const Cursor& c = t.cursor;
  if (how == 0) {
    eraseColumns(t, c.row, c.column, kGridColumns - 1);
    eraseRows(t, c.row + 1, last);
    t.blankBelow = blank(c.attributes);
  } else if (how == 1) {
    eraseRows(t, 0, c.row - 1);
    eraseColumns(t, c.row, 0, c.column);
  } else if (how == 2 || how == 3) {
    eraseRows(t, 0, last);
    t.blankBelow = blank(c.attributes);
  }
}

// EL: 0 from the cursor to the row's end, 1 from its start to the cursor, 2 the whole row.
void eraseInLine(Terminal& t, int how) {
  const Cursor& c = t.cursor;
  if (how == 0) eraseColumns(t, c.row, c.column, kGridColumns - 1);
  if (how == 1) eraseColumns(t, c.row, 0, c.column);
  if (how == 2) eraseColumns(t, c.row, 0, kGridColumns - 1);
}

// The SGR codes that turn one attribute on or off.
struct AttributeSwitch {
  int code;
  bool Attributes::*attribute;
  bool on;
};
constexpr AttributeSwitch kSwitches[] = {
    {1, &Attributes::bold, true},    {22, &Attributes::bold, false},
    {5, &Attributes::blink, true},   {25, &Attributes::blink, false},
    {7, &Attributes::reverse, true}, {27, &Attributes::reverse, false},
};

void selectGraphics(Attributes& a, const std::vector<int>& ps) {
  for (size_t i = 0; i < ps.size(); ++i) {
    const int p = ps[i];
    for (const AttributeSwitch& s : kSwitches) {
      if (s.code == p) a.*s.attribute = s.on;
    }
    if (p == 0) {
      a = Attributes{};
    } else if (p >= 30 && p <= 37) {
      a.fgBase = static_cast<uint8_t>(ansi::pcHue(p - 30));
    } else if (p >= 90 && p <= 97) {  // the bright foregrounds, as bold ones
      a.fgBase = static_cast<uint8_t>(ansi::pcHue(p - 90));
      a.bold = true;
    } else if (p >= 40 && p <= 47) {
      a.bg = static_cast<uint8_t>(ansi::pcHue(p - 40));
    } else if (p == 39) {
      a.fgBase = Attributes{}.fgBase;
    } else if (p == 49) {
      a.bg = Attributes{}.bg;
    } else if (p == 38 || p == 48) {  // colours beyond the PC's sixteen: passed over
      i += i + 1 < ps.size() && ps[i + 1] == 5 ? 2 : 4;
    }
  }
}

// ESC [ (private marker) parameters final.
void controlSequence(Terminal& t, std::string_view body, char final) {
  const bool isPrivate = !body.empty() && body[0] == '?';
  std::vector<int> ps{0};
  for (char ch : body) {
    if (ch >= '0' && ch <= '9') {
      ps.back() = std::min(ps.back() * 10 + (ch - '0'), kMaxParameter);
    } else if (ch == ';') {
      ps.push_back(0);
    }
  }
  const int n = std::max(ps[0], 1);
  const int second = ps.size() > 1 ? std::max(ps[1], 1) : 1;
  Cursor& c = t.cursor;
  switch (final) {
    case 'A':
      moveToRow(t, c.row - n);
      break;
    case 'B':
      moveToRow(t, c.row + n);
      break;
    case 'C':
      c.column += n;
      keepColumnOnScreen(t);
      break;
    case 'D':
      cursorBack(t, n);
      break;
    case 'E':
      moveToRow(t, c.row + n);
      c.column = 0;
      break;
    case 'F':
      moveToRow(t, c.row - n);
      c.column = 0;
      break;
    case 'G':
      c.column = n - 1;
      keepColumnOnScreen(t);
      break;
    case 'd':
      moveToRow(t, n - 1);
      break;
    case 'H':
    case 'f':
      moveToRow(t, n - 1);
      c.column = second - 1;
      keepColumnOnScreen(t);
      break;
    case 'J':
      eraseInDisplay(t, ps[0]);
      break;
    case 'K':
      eraseInLine(t, ps[0]);
      break;
    case 'm':
      selectGraphics(c.attributes, ps);
      break;
    case 's':
      t.savedRow = c.row;
      t.savedColumn = c.column;
      break;
    case 'u':
      moveToRow(t, t.savedRow);
      c.column = t.savedColumn;
      break;
    case 'h':
    case 'l':
      if (isPrivate && ps[0] == 7) t.autowrap = final == 'h';
      break;
    default:
      break;  // reports and the other modes show nothing
  }
}

void putCharacter(Terminal& t, unsigned char ch) {
  Cursor& c = t.cursor;
  if (c.column == kGridColumns) {
    if (t.autowrap) {
      c.column = 0;
      lineFeed(t);
    } else {
      c.column = kGridColumns - 1;
    }
  }
  GridCell& cell = rowAt(t, c.row)[c.column];
  cell = blank(c.attributes);
  cell.ch = ch;
  ++c.column;
}

// A byte outside an escape sequence: a cursor control or a character.
void plainByte(Terminal& t, unsigned char b) {
  Cursor& c = t.cursor;
  if (b == '\r') {
    c.column = 0;
  } else if (b == '\n') {
    lineFeed(t);
  } else if (b == '\b') {
    cursorBack(t, 1);
  } else if (b == '\t') {
    c.column = std::min((c.column / kTabWidth + 1) * kTabWidth, kGridColumns - 1);
  } else if (b != 0 && b != '\a') {
    putCharacter(t, b);
  }
}

// Where an escape sequence that starts at bytes[at] ends (the index after it), having acted.
size_t escapeSequence(Terminal& t, std::string_view bytes, size_t at) {
  if (at + 1 >= bytes.size()) return bytes.size();
  const char kind = bytes[at + 1];
  if (kind == '7') t.saved = t.cursor;
  if (kind == '8' && t.saved) {
    t.cursor = *t.saved;
    moveToRow(t, t.cursor.row);
  }
  if (kind == '(' || kind == ')' || kind == '#' || kind == '%')
    return std::min(at + 3, bytes.size());
  if (kind != '[') return at + 2;
  size_t end = at + 2;
  while (end < bytes.size()) {
    const unsigned char b = bytes[end];
    if (b >= 0x40 && b <= 0x7e) {
      controlSequence(t, bytes.substr(at + 2, end - at - 2), static_cast<char>(b));
      return end + 1;
    }
    // The cursor controls act inside a sequence; any other control byte breaks it off and
    // acts on its own.
    if (b == '\r' || b == '\n' || b == '\b' || b == '\t') {
      plainByte(t, b);
    } else if (b < 0x20 || b == 0x7f) {
      return end;
    }
    ++end;
  }
  return end;
}

}  // namespace

std::vector<GridRow> renderAnsi(std::string_view bytes) {
  Terminal t;
  rowAt(t, 0);
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char b = bytes[i];
    if (b == kEndOfFile) break;
    if (b == kEsc) {
      i = escapeSequence(t, bytes, i);
      continue;
    }
    plainByte(t, b);
    ++i;
  }
  while (!t.rows.empty() &&
         std::all_of(t.rows.back().begin(), t.rows.back().end(),
                     [](const GridCell& c) { return showsOnlyBackground(c) && c.bg == 0; })) {
    t.rows.pop_back();
  }
  return {t.rows.begin(), t.rows.end()};
}

}  // namespace web
