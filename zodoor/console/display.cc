// Positioned text with colour markup, new lines, and the clearing of the screen and of fields.
#include "zodoor/console/display.h"

#include <algorithm>
#include <string>

#include "zodoor/base/ansi.h"
#include "zodoor/base/game_text.h"
#include "zodoor/base/text.h"
#include "zodoor/console/colour.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/markup.h"
#include "zodoor/console/output.h"

namespace console {
namespace {

constexpr int kRows = 23;
constexpr int kColumns = 80;

}  // namespace

// Text at a position (0 keeps the tracked row or column), marked up, centred, cased as asked.
void DisplayText(const Text& t) {
  OutputBatch batch;
  State& s = state();
  if (t.row != 0) s.CursorRow = t.row;
  if (t.column != 0) s.CursorCol = t.column;

  const std::string whole =
      std::string(t.text) + gametext::shownNulAsQuestionMark(t.literal) + std::string(t.textAfter);
  std::string cased = t.letterCase == LetterCase::Upper   ? text::upper(whole)
                      : t.letterCase == LetterCase::Lower ? text::lower(whole)
                                                          : whole;
  MarkedText marked = markUp(cased, number(t.foreground), number(t.background), t.blink, t.markup,
                             {.from = t.text.size(), .length = t.literal.size()});
  const int visibleLength = static_cast<int>(marked.visible.size());

  s.CursorRow = std::clamp(s.CursorRow, 1, kRows);
  s.CursorCol = std::clamp(s.CursorCol, 1, kColumns);
  if (t.centre && visibleLength <= kColumns) {
    int spare = kColumns - visibleLength;
    s.CursorCol = spare <= 1 ? 1 : spare / 2;
  }

  std::string out;
  if (s.AnsiMode) {
    out = ansi::cursorTo(s.CursorRow, s.CursorCol);
    out += s.ColorMode ? marked.coded : marked.visible;
    out += ansi::kReset;
  } else {
    out = marked.visible;
  }
  if (t.beep) out += ansi::kBell;
  emit(out);

  s.CursorCol = std::min(kColumns, s.CursorCol + visibleLength);
  if (t.newLine) NewLines(1);
}

// count times CR LF; the tracked row stops at 23.
void NewLines(int count) {
  if (count <= 0) return;
  OutputBatch batch;
  std::string out;
  for (int i = 0; i < count; ++i) out += ansi::kNewLine;
  emit(out);
  State& s = state();
  s.CursorRow = std::min(kRows, s.CursorRow + count);
  s.CursorCol = 1;
}

// The whole screen in the background (8..31 reduced to 0..7), cursor home.
void ClearScreen(Colour colour) {
  OutputBatch batch;
  int background = number(colour);
  if (background >= 8 && background <= 31) background %= 8;
  if (background >= 32) background = 0;
  // ECMA-48 terminals leave the cursor where it was on an erase; the home move makes the
  // terminal's cursor agree with the tracked 1, 1.
  emit(colourCode(number(Colour::White), background) + std::string(ansi::kClearScreen) +
       std::string(ansi::kCursorHome));
  state().CursorRow = 1;
  state().CursorCol = 1;
}

// width blanks from row, column; nothing unless the field lies inside the 23 by 80 screen.
void ClearField(const Field& field) {
  const int row = field.row, column = field.column, width = field.width;
  if (row < 1 || row > kRows || column < 1 || column > kColumns || column + width > kColumns) {
    return;
  }
  OutputBatch batch;
  std::string out = ansi::cursorTo(row, column);
  if (width > 0) {
    out += colourCode(number(Colour::White), number(field.background));
    out += std::string(width, ' ');
    out += ansi::kReset;
    out += ansi::cursorTo(row, column);
  }
  emit(out);
  state().CursorRow = row;
  state().CursorCol = column;
}

}  // namespace console
