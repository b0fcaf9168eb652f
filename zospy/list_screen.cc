// The list of spy reports on the terminal: its layout, drawing, keys and the loop that runs it.
#include "zospy/list_screen.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "zodoor/base/box_chars.h"
#include "zodoor/base/cp437.h"
#include "zodoor/base/local_console.h"

namespace zospy {

using namespace bulletins;

namespace {

// Rows about the list: the title, the box's top, the headings and their rule, the box's bottom
// and the line of keys.
constexpr int kFrameRows = 6;
// The BBS and empire columns, first in kColumns, stay on the screen while the others scroll; this
// is also the index of the first column that scrolls.
constexpr size_t kNameColumns = 2;

// The colours of the screen, as ANSI sequences.
constexpr char kTitleColour[] = "\x1b[0;30;46m";
constexpr char kFrameColour[] = "\x1b[0;36;40m";
constexpr char kHeadingColour[] = "\x1b[1;37;40m";
constexpr char kSortedColour[] = "\x1b[1;36;40m";
constexpr char kKeyLetterColour[] = "\x1b[1;33;40m";
constexpr char kRowColour[] = "\x1b[0;37;40m";
constexpr char kSelectedColour[] = "\x1b[1;37;44m";
constexpr char kLabelColour[] = "\x1b[0;37;40m";
constexpr char kValueColour[] = "\x1b[1;33;40m";

// The box's lines, as chars of code page 437.
constexpr char box(unsigned char c) { return static_cast<char>(c); }
constexpr char kHorizontal = box(boxchar::kLightH), kVertical = box(boxchar::kLight);
constexpr char kTopLeft = box(boxchar::kLightTopLeft), kTopRight = box(boxchar::kLightTopRight),
               kBottomLeft = box(boxchar::kLightBottomLeft),
               kBottomRight = box(boxchar::kLightBottomRight);
constexpr char kTeeDown = box(boxchar::kLightTopJoint), kTeeUp = box(boxchar::kLightBottomJoint),
               kTeeRight = box(boxchar::kLightLeftJoint), kTeeLeft = box(boxchar::kLightRightJoint),
               kCross = box(boxchar::kCross);

constexpr std::string_view kListKeys =
    "Arrows PgUp PgDn Home End  Letter sorts  / filter  Enter report  ? keys  Q quit";
constexpr std::string_view kReportKeys = " Up/Down the report before or after  Esc back  Q quit";
constexpr std::string_view kKeysKeys = " Esc back  Q quit";

// The page of keys, line by line.
constexpr std::string_view kKeysPage[] = {
    "Up, Down          the report above or below",
    "PgUp, PgDn        a screen up or down",
    "Home, End         the first or the last report",
    "Left, Right       the columns after the names",
    "Enter             every field of the report",
    "/                 filter by a text in the BBS or empire name:",
    "                  Enter keeps it, Esc takes it away",
    "B E M R T J I K   sort by BBS, empire, morale, regions, troopers,",
    "D A N G P         jets, missile bases, tanks, defense, attack,",
    "                  net worth, agents or recommended attack points",
    "                  (the same letter again reverses the order)",
    "Esc               back, or the filter taken away",
    "?                 this page",
    "Q                 quit",
};

// The direction a column takes when it is first picked: figures from the largest, names from A.
bool sortsLargestFirst(const Column& c) { return !isText(c.field); }

// Only a to z change. Other CP437 letters pass as they are, so é and É stay different in sorting
// and filtering.
char capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The CP437 byte of a typed character, if the code page has it.
std::optional<char> cp437Byte(char32_t c) {
  // Built once, on the first call, by asking toUnicode for each byte; the search below then runs
  // the mapping backwards.
  static const std::array<char32_t, 256> unicode = [] {
    std::array<char32_t, 256> u{};
    for (int b = 0; b < 256; ++b) u[b] = cp437::toUnicode(static_cast<unsigned char>(b));
    return u;
  }();
  // Starting at 0x20 and passing over 0x7F keeps control bytes out of the filter, whose text is
  // drawn on the screen as it stands.
  for (int b = 0x20; b < 256; ++b)
    if (b != 0x7F && unicode[b] == c) return static_cast<char>(b);
  return std::nullopt;
}

// Whether name holds text, letters a to z matching their capitals.
bool holds(std::string_view name, std::string_view text) {
  if (text.size() > name.size()) return false;
  // Tries each start that leaves room for the whole text. An empty text matches at once, even in
  // an empty name.
  for (size_t i = 0; i + text.size() <= name.size(); ++i) {
    size_t k = 0;
    while (k < text.size() && capital(name[i + k]) == capital(text[k])) ++k;
    if (k == text.size()) return true;
  }
  return false;
}

// Compares bytes as unsigned, so CP437 letters from 0x80 up come after the ASCII ones. A name that
// is the start of another comes first, and names that differ only in the case of a to z give 0, a
// tie for the sort.
int compareNames(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(capital(a[i]));
    const unsigned char y = static_cast<unsigned char>(capital(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

// Orders records by one field, ties in the order of the files.
void sortBy(const SpyList& list, std::vector<uint32_t>& order, SpyField field, bool descending) {
  // Back to the record order first: the stable sorts below keep ties in the order they find, which
  // would otherwise be that of the previous sort.
  std::sort(order.begin(), order.end());
  const auto by = [&](auto key) {
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
      // Descending swaps the operands rather than negating the result: equal keys must compare
      // false both ways for the sort to be valid, and so ties keep the record order in this
      // direction too.
      return descending ? key(b) < key(a) : key(a) < key(b);
    });
  };
  switch (kSpyFields[field].type) {
    case SpyFieldType::kText:
      std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int c =
            compareNames(trimmedName(list.record(a), field), trimmedName(list.record(b), field));
        return descending ? c > 0 : c < 0;
      });
      break;
    case SpyFieldType::kDouble:
      by([&](uint32_t i) { return spyDoubleField(list.record(i), field); });
      break;
    default:
      by([&](uint32_t i) { return spyIntegerField(list.record(i), field); });
  }
}

// Rebuilds shown from order, so it has to run after any change of the order or the filter. It also
// puts the selection on the first row; a caller that wants to keep the selected report must find
// it again, as sortByKey does.
void applyFilter(const ListData& data, ListView& view) {
  view.shown.clear();
  for (uint32_t i : view.order) {
    const std::string_view record = data.list->record(i);
    if (view.filter.empty() || holds(trimmedName(record, kSpyBbsName), view.filter) ||
        holds(trimmedName(record, kSpyEmpireName), view.filter))
      view.shown.push_back(i);
  }
  view.selected = 0;
  view.top = 0;
}

// A window of 24 rows leaves 18 for reports. The result is at least 1, so a page key still moves
// and the list has a row to draw in a very low window.
size_t listRows(ScreenSize size) {
  return static_cast<size_t>(std::max(1, size.rows - kFrameRows));
}

// The selected row kept on the screen.
void keepInSight(ListView& view, ScreenSize size) {
  const size_t rows = listRows(size);
  if (view.selected < view.top) view.top = view.selected;
  // With 18 rows and top at 0, selecting row 18 moves top to 1, which makes it the last row in
  // sight. The drawing code only reads the view, so this has to run after each key and each
  // resize.
  if (view.selected >= view.top + rows) view.top = view.selected + 1 - rows;
}

// The columns on a screen of the size: their indexes in kColumns and widths.
struct Layout {
  std::vector<size_t> columns;
  std::vector<size_t> widths;
  // Set when a column did not fit; applyKey lets the Right key scroll only then.
  bool moreRight = false;
};

Layout layoutFor(const ListData& data, const ListView& view, ScreenSize size) {
  Layout l;
  const size_t inner = static_cast<size_t>(std::max(size.columns, 20)) - 1;
  // At 80 columns inner is 79 and the cap 19, so two long names cannot take the room of the
  // figures at first.
  const size_t nameCap = std::max<size_t>(10, (inner - 1) / 4);
  size_t used = 1;  // the left edge
  for (size_t c = 0; c < kNameColumns; ++c) {
    const size_t w = std::min(data.widths[c], nameCap);
    l.columns.push_back(c);
    l.widths.push_back(w);
    used += w + 1;
  }
  for (size_t c = view.firstScrolled; c < kColumns.size(); ++c) {
    // Each column costs its width and the line on its right. Stopping at the first that does not
    // fit, instead of trying narrower ones after it, keeps the columns on the screen in one
    // unbroken run, which columnsText counts on.
    if (used + data.widths[c] + 1 > inner) {
      l.moreRight = true;
      break;
    }
    l.columns.push_back(c);
    l.widths.push_back(data.widths[c]);
    used += data.widths[c] + 1;
  }
  // Room left over goes to names that were cut.
  for (size_t c = 0; c < kNameColumns; ++c) {
    const size_t more = std::min(inner - used, data.widths[c] - l.widths[c]);
    l.widths[c] += more;
    // Counted at once, so that the empire gets only what the BBS name left: with 10 cells over and
    // a BBS name cut by 6, the empire can grow by 4 at most.
    used += more;
  }
  return l;
}

// Text fitted into width columns: cut, or filled with blanks on the right or the left.
std::string fitted(std::string_view text, size_t width, bool right) {
  // Cutting first keeps the subtraction below from wrapping. Sizes are bytes and stand for screen
  // cells, which holds because the text is CP437 here; runList converts to UTF-8 only once the
  // screen is complete.
  text = text.substr(0, width);
  const std::string fill(width - text.size(), ' ');
  return right ? fill + std::string(text) : std::string(text) + fill;
}

// The text of one cell of the list.
std::string cellText(const ListData& data, uint32_t record, size_t column) {
  const SpyField field = kColumns[column].field;
  // The same text that listData measured for this column, so the column's width allows for it.
  if (field == kSpyBbsName) return bbsColumnText(*data.list, data.several, record);
  return shownText(data.list->record(record), field);
}

// A whole screen gathered in one string, CP437 text mixed with ANSI sequences, so that it can be
// written in one go.
struct Screen {
  std::string bytes;
  ScreenSize size;
};

// Rows count from 1. Each row is placed by its number and no line feed is used, so drawing the
// last row does not scroll the screen.
void moveTo(Screen& s, int row) { s.bytes += "\x1b[" + std::to_string(row) + ";1H"; }
// Ends a row: the rest of it blank.
void endRow(Screen& s) { s.bytes += "\x1b[0;37;40m\x1b[K"; }

// A horizontal line with the same widths as the cells, and one joint for each vertical line, so
// that the joints meet the lines drawn by drawHeadings and drawList.
void rule(Screen& s, const Layout& l, char left, char tee, char right) {
  s.bytes += kFrameColour;
  s.bytes += left;
  for (size_t i = 0; i < l.widths.size(); ++i) {
    s.bytes.append(l.widths[i], kHorizontal);
    s.bytes += i + 1 < l.widths.size() ? tee : right;
  }
}

std::string titleText(const ListData& data, const ListView& view) {
  std::string t = " ZOSPY  " + std::to_string(view.shown.size()) + " of " +
                  std::to_string(data.list->count()) + " reports";
  if (data.list->files.size() > 1) t += " in " + std::to_string(data.list->files.size()) + " files";
  // A negative sortColumn means that no sort is chosen, and the title then says nothing of the
  // order.
  if (view.sortColumn >= 0) {
    const Column& c = kColumns[view.sortColumn];
    t += "  by " + std::string(c.heading) + ", ";
    t += isText(c.field) ? (view.descending ? "Z to A" : "A to Z")
                         : (view.descending ? "largest first" : "smallest first");
  }
  // While a filter is being typed it is named even when still empty.
  if (!view.filter.empty() || view.typingFilter) t += "  filter: " + view.filter;
  return t;
}

// Which columns after the names are on the screen, when not all of them are; the blank before
// it parts it from the title.
std::string columnsText(const Layout& l) {
  // layoutFor puts the two names in every layout, so back() has an element. With index 4 the first
  // scrolled column and index 9 the last, the text is " columns 5-10 of 13 ". If no column fits
  // after the names, first is 0 and the text counts the names themselves, 1-2.
  const size_t first = l.columns.size() > kNameColumns ? l.columns[kNameColumns] : 0;
  if (first == kNameColumns && !l.moreRight) return {};
  return " columns " + std::to_string(first + 1) + "-" + std::to_string(l.columns.back() + 1) +
         " of " + std::to_string(kColumns.size()) + " ";
}

void drawTitle(Screen& s, const ListData& data, const ListView& view) {
  moveTo(s, 1);
  s.bytes += kTitleColour;
  const size_t width = static_cast<size_t>(s.size.columns);
  const std::string title = titleText(data, view);
  std::string right =
      view.page == ListView::Page::kList ? columnsText(layoutFor(data, view, s.size)) : "";
  // The title says what the list holds (its sort and filter), so the note of columns gives way.
  if (title.size() + right.size() > width) right.clear();
  // The note was dropped above unless both texts fit, so this width cannot wrap below zero. The
  // title is filled to it, which puts the note against the right edge.
  s.bytes += fitted(title, width - right.size(), false) + right;
}

// The last line: the keys of the page, or the filter being typed.
void drawKeys(Screen& s, const ListView& view, std::string_view keys) {
  moveTo(s, s.size.rows);
  const size_t width = static_cast<size_t>(s.size.columns) - 1;  // the last cell left alone
  // The filter being typed takes the place of the page's keys, with "_" standing as its cursor.
  if (view.typingFilter) {
    s.bytes += kValueColour;
    s.bytes +=
        fitted(" Filter: " + view.filter + "_   (Enter keeps it, Esc takes it away)", width, false);
  } else {
    s.bytes += kFrameColour;
    s.bytes += fitted(keys, width, false);
  }
  endRow(s);
}

void drawHeadings(Screen& s, const Layout& l, const ListView& view) {
  s.bytes += kFrameColour;
  s.bytes += kVertical;
  for (size_t i = 0; i < l.columns.size(); ++i) {
    const Column& c = kColumns[l.columns[i]];
    const std::string text = fitted(c.heading, l.widths[i], !isText(c.field));
    const std::string_view colour =
        static_cast<int>(l.columns[i]) == view.sortColumn ? kSortedColour : kHeadingColour;
    // The column's key letter stands out in its heading.
    size_t key = std::string::npos;
    for (size_t k = 0; k < text.size() && key == std::string::npos; ++k)
      if (capital(text[k]) == c.sortKey) key = k;
    s.bytes += colour;
    if (key == std::string::npos) {
      s.bytes += text;
    } else {
      s.bytes += text.substr(0, key);
      s.bytes += kKeyLetterColour;
      s.bytes += text[key];
      s.bytes += colour;
      s.bytes += text.substr(key + 1);
    }
    s.bytes += kFrameColour;
    s.bytes += kVertical;
  }
}

void drawList(Screen& s, const ListData& data, const ListView& view) {
  const Layout l = layoutFor(data, view, s.size);
  moveTo(s, 2);
  rule(s, l, kTopLeft, kTeeDown, kTopRight);
  endRow(s);
  moveTo(s, 3);
  drawHeadings(s, l, view);
  endRow(s);
  moveTo(s, 4);
  rule(s, l, kTeeRight, kCross, kTeeLeft);
  endRow(s);
  const size_t rows = listRows(s.size);
  // Goes through all rows of the box, also those past the last report, whose blank cells cover
  // what an earlier screen left there.
  for (size_t r = 0; r < rows; ++r) {
    moveTo(s, 5 + static_cast<int>(r));
    const size_t at = view.top + r;
    s.bytes += kFrameColour;
    s.bytes += kVertical;
    // The second test matters for an empty list: selected is 0 there, and the blank first row
    // would be drawn as selected.
    const bool selected = at == view.selected && at < view.shown.size();
    for (size_t i = 0; i < l.columns.size(); ++i) {
      const Column& c = kColumns[l.columns[i]];
      s.bytes += selected ? kSelectedColour : kRowColour;
      s.bytes += at < view.shown.size() ? fitted(cellText(data, view.shown[at], l.columns[i]),
                                                 l.widths[i], !isText(c.field))
                                        : std::string(l.widths[i], ' ');
      s.bytes += kFrameColour;
      s.bytes += kVertical;
    }
    endRow(s);
  }
  // At 24 rows the reports stand in rows 5 to 22, this edge in 23 and the keys in 24.
  moveTo(s, 5 + static_cast<int>(rows));
  rule(s, l, kBottomLeft, kTeeUp, kBottomRight);
  if (view.shown.empty()) {
    s.bytes += kValueColour;
    s.bytes += "  No report holds the filter's text.";
  }
  endRow(s);
  drawKeys(s, view, kListKeys);
}

// A box of lines in the middle of the screen, under the title.
void drawBox(Screen& s, std::string_view heading, const std::vector<std::string>& lines,
             size_t labelWidth) {
  // The width between the two sides. A line needs its own length and a blank on either side; the
  // heading needs 4 more, for the stroke and blank before it, the blank after it and a closing
  // stroke.
  size_t width = heading.size() + 4;
  for (const std::string& line : lines) width = std::max(width, line.size() + 2);
  // The box's two sides stand even in a window narrower than they are.
  const size_t columns = static_cast<size_t>(std::max(s.size.columns, 2));
  width = std::min(width, columns - 2);
  const std::string indent((columns - width - 2) / 2, ' ');
  int row = 2;
  const auto boxRow = [&](const std::string& inside, bool value) {
    moveTo(s, row++);
    s.bytes += kRowColour + indent + std::string(kFrameColour) + kVertical;
    const std::string text = fitted(" " + inside, width, false);
    // The row's leading blank moves the value one cell on, hence labelWidth + 1. In a box too
    // narrow to reach the value, the whole row takes the label colour.
    if (value && labelWidth + 1 < text.size()) {
      s.bytes += kLabelColour + text.substr(0, labelWidth + 1);
      s.bytes += kValueColour + text.substr(labelWidth + 1);
    } else {
      s.bytes += kLabelColour + text;
    }
    s.bytes += std::string(kFrameColour) + kVertical;
    endRow(s);
  };
  moveTo(s, row++);
  s.bytes += kRowColour + indent + std::string(kFrameColour) + kTopLeft + kHorizontal;
  s.bytes += kHeadingColour + std::string(" ") + std::string(heading) + " ";
  // The stroke, the heading and its two blanks have taken heading.size() + 3 cells: "Keys" uses 7,
  // so a width of 60 gets 53 more strokes. The min keeps the count at 0 when the box is narrower
  // than that.
  s.bytes += kFrameColour + std::string(width - std::min(width, heading.size() + 3), kHorizontal) +
             kTopRight;
  endRow(s);
  // Lines that do not fit are dropped, so the bottom edge and the row of keys keep their places.
  // At 24 rows there is room for 20 lines, just what a report has with its 19 fields and its file.
  for (const std::string& line : lines)
    if (row < s.size.rows - 1) boxRow(line, labelWidth != 0);
  moveTo(s, row++);
  s.bytes += kRowColour + indent + std::string(kFrameColour) + kBottomLeft +
             std::string(width, kHorizontal) + kBottomRight;
  endRow(s);
  // Clears the rows between the box and the keys, where the list may have been drawn before.
  while (row < s.size.rows) {
    moveTo(s, row++);
    endRow(s);
  }
}

void drawReport(Screen& s, const ListData& data, const ListView& view) {
  // Needs at least one row shown. applyKey opens the report page only then, and no key sorts or
  // filters while that page is open.
  const uint32_t i = view.shown[view.selected];
  const std::string_view record = data.list->record(i);
  size_t labelWidth = 0;
  for (const FieldNames& f : kFieldNames) labelWidth = std::max(labelWidth, f.label.size() + 1);
  std::vector<std::string> lines;
  for (const FieldNames& f : kFieldNames) {
    std::string value = f.field == kSpyBbsName ? bbsColumnText(*data.list, data.several, i)
                                               : shownText(record, f.field);
    // The text of a number starts with a blank or "-"; a name gets a blank of its own so that the
    // values line up.
    if (isText(f.field)) value = " " + value;
    lines.push_back(fitted(std::string(f.label) + ":", labelWidth, false) + value);
  }
  lines.push_back(fitted("File:", labelWidth, false) + " " +
                  data.list->files[fileOf(*data.list, i)]);
  drawBox(s,
          "Spy report " + std::to_string(view.selected + 1) + " of " +
              std::to_string(view.shown.size()),
          lines, labelWidth);
  drawKeys(s, view, kReportKeys);
}

void drawKeysPage(Screen& s, const ListView& view) {
  // A label width of 0 tells drawBox that the lines hold no values to colour apart.
  drawBox(s, "Keys", std::vector<std::string>(std::begin(kKeysPage), std::end(kKeysPage)), 0);
  drawKeys(s, view, kKeysKeys);
}

void typeFilter(const ListData& data, ListView& view, const Key& key) {
  switch (key.kind) {
    case KeyKind::kEnter:
      // The filter was applied at each typed character, so keeping it needs no new pass, and the
      // selection stays where it is.
      view.typingFilter = false;
      return;
    case KeyKind::kEscape:
      view.typingFilter = false;
      view.filter.clear();
      break;
    case KeyKind::kBackspace:
      if (view.filter.empty()) return;
      view.filter.pop_back();
      break;
    case KeyKind::kCharacter:
      // A character that CP437 lacks, or one past 32 bytes, is ignored. It leaves by the return
      // below, so the list is not filtered again and the selection does not jump to the top.
      if (std::optional<char> b = cp437Byte(key.character); b && view.filter.size() < 32) {
        view.filter += *b;
        break;
      }
      return;
    default:
      return;
  }
  applyFilter(data, view);
}

void sortByKey(const ListData& data, ListView& view, int column) {
  // Holds the record's index rather than its row, since the sort moves the rows.
  const uint32_t kept = view.shown.empty() ? 0 : view.shown[view.selected];
  view.descending =
      column == view.sortColumn ? !view.descending : sortsLargestFirst(kColumns[column]);
  view.sortColumn = column;
  sortBy(*data.list, view.order, kColumns[column].field, view.descending);
  // The sort only reorders the records and the filter is unchanged, so the kept record is among
  // the rows again and the search below finds it. The caller then scrolls to it with keepInSight.
  const bool hadRows = !view.shown.empty();
  applyFilter(data, view);
  // The report that was selected stays selected.
  if (hadRows)
    view.selected = static_cast<size_t>(std::find(view.shown.begin(), view.shown.end(), kept) -
                                        view.shown.begin());
}

// Moves the selection by rows (negative: up), within the rows shown.
void moveBy(ListView& view, long rows) {
  // Without rows last would be -1, and std::clamp must not be given an upper bound below the lower
  // one.
  if (view.shown.empty()) return;
  const long last = static_cast<long>(view.shown.size()) - 1;
  view.selected =
      static_cast<size_t>(std::clamp(static_cast<long>(view.selected) + rows, 0L, last));
}

}  // namespace

// Keeps a pointer to the list, which therefore has to outlive the result. Each column becomes as
// wide as its heading or its widest text in any record, shown or not, so widths do not depend on
// the filter or the scrolling.
ListData listData(const SpyList& list) {
  ListData d{.list = &list, .several = bbsNamesInSeveralFiles(list)};
  for (size_t c = 0; c < kColumns.size(); ++c) d.widths[c] = kColumns[c].heading.size();
  for (size_t i = 0; i < list.count(); ++i) {
    d.widths[0] = std::max(d.widths[0], bbsColumnText(list, d.several, i).size());
    const std::string_view record = list.record(i);
    // Starts at 1 because column 0 was measured just above by its own text.
    for (size_t c = 1; c < kColumns.size(); ++c)
      d.widths[c] = std::max(d.widths[c], shownText(record, kColumns[c].field).size());
  }
  return d;
}

ListView openView(const ListData& data) {
  ListView view;
  view.order.resize(data.list->count());
  // The first order is that of the records in the list; applyFilter then fills shown, without
  // which the view would draw as empty.
  std::iota(view.order.begin(), view.order.end(), 0);
  applyFilter(data, view);
  return view;
}

std::string drawScreen(const ListData& data, const ListView& view, ScreenSize size) {
  Screen s{.bytes = {}, .size = size};
  drawTitle(s, data, view);
  endRow(s);
  switch (view.page) {
    case ListView::Page::kList:
      drawList(s, data, view);
      break;
    case ListView::Page::kReport:
      drawReport(s, data, view);
      break;
    case ListView::Page::kKeys:
      drawKeysPage(s, view);
      break;
  }
  return s.bytes;
}

// Changes the view for one key and returns false when the loop should end. It draws nothing;
// runList draws the new state on its next pass.
bool applyKey(const ListData& data, ListView& view, const Key& key, ScreenSize size) {
  if (key.kind == KeyKind::kGone) return false;
  // Comes before the test for Q, so that a q can be typed into a filter.
  if (view.typingFilter) {
    typeFilter(data, view, key);
    keepInSight(view, size);
    return true;
  }
  const long page = static_cast<long>(listRows(size));
  // Characters outside ASCII become '\0', which matches no sort key or command, instead of being
  // cut down to some other letter by the cast.
  const char typed = key.kind == KeyKind::kCharacter && key.character < 0x80
                         ? capital(static_cast<char>(key.character))
                         : '\0';
  if (typed == 'Q') return false;
  if (view.page != ListView::Page::kList) {
    if (key.kind == KeyKind::kEscape || key.kind == KeyKind::kBackspace ||
        key.kind == KeyKind::kEnter || (typed == '?' && view.page == ListView::Page::kKeys)) {
      view.page = ListView::Page::kList;
    } else if (view.page == ListView::Page::kReport) {
      // The report page shows the selected row, so moving the selection is enough to turn to the
      // next report, and the list has it selected on return.
      if (key.kind == KeyKind::kUp) moveBy(view, -1);
      if (key.kind == KeyKind::kDown) moveBy(view, 1);
    }
    keepInSight(view, size);
    return true;
  }
  switch (key.kind) {
    case KeyKind::kUp:
      moveBy(view, -1);
      break;
    case KeyKind::kDown:
      moveBy(view, 1);
      break;
    case KeyKind::kPageUp:
      moveBy(view, -page);
      break;
    case KeyKind::kPageDown:
      moveBy(view, page);
      break;
    case KeyKind::kHome:
      // Home and End move by the whole count and leave it to moveBy to stop at the first or last
      // row.
      moveBy(view, -static_cast<long>(view.shown.size()));
      break;
    case KeyKind::kEnd:
      moveBy(view, static_cast<long>(view.shown.size()));
      break;
    case KeyKind::kLeft:
      if (view.firstScrolled > kNameColumns) --view.firstScrolled;
      break;
    case KeyKind::kRight:
      // Asks for the layout at the present size, so scrolling ends once the last column is in
      // sight.
      if (layoutFor(data, view, size).moreRight) ++view.firstScrolled;
      break;
    case KeyKind::kEnter:
      if (!view.shown.empty()) view.page = ListView::Page::kReport;
      break;
    case KeyKind::kEscape:
      if (!view.filter.empty()) {
        view.filter.clear();
        applyFilter(data, view);
      }
      break;
    case KeyKind::kCharacter:
      if (typed == '?') view.page = ListView::Page::kKeys;
      if (typed == '/') view.typingFilter = true;
      for (size_t c = 0; c < kColumns.size(); ++c)
        if (typed == kColumns[c].sortKey) sortByKey(data, view, static_cast<int>(c));
      break;
    default:
      break;
  }
  keepInSight(view, size);
  return true;
}

bool runList(const SpyList& list) {
  const ListData data = listData(list);
  ListView view = openView(data);
  const bool utf8 = cp437::localeIsUtf8();
  openScreen();
  ScreenSize size = screenSize();
  bool quit = false;
  for (;;) {
    const std::string screen = drawScreen(data, view, size);
    // The screen is built in CP437 and converted as a whole when the locale is UTF-8. If writing
    // or flushing fails, the loop ends with quit still false.
    if (!(utf8 ? localcon::writeOutput(cp437::toUtf8(screen), true)
               : localcon::writeOutput(screen, false)) ||
        !localcon::flushOutput())
      break;
    const Key key = readKey();
    // A resize changes no state but the size and the scrolling; it is handled here and does not
    // reach applyKey.
    if (key.kind == KeyKind::kResize) {
      size = screenSize();
      keepInSight(view, size);
      continue;
    }
    if (!applyKey(data, view, key, size)) {
      // applyKey returns false for Q and for a terminal that is gone; only Q counts as quitting.
      quit = key.kind != KeyKind::kGone;
      break;
    }
  }
  // Both ways out of the loop are breaks, so the terminal is restored after a failed write as well
  // as after Q.
  restoreTerminal();
  return quit;
}

}  // namespace zospy
