// Framed boxes in five border styles, with a centred title, a fill and a drop shadow.
#include "zodoor/console/draw_box.h"

#include <algorithm>
#include <array>
#include <string>

#include "zodoor/base/ansi.h"
#include "zodoor/base/box_chars.h"
#include "zodoor/console/colour.h"
#include "zodoor/console/door_state.h"
#include "zodoor/console/output.h"
#include "zodoor/console/screen_model.h"

namespace console {
namespace {

using namespace boxchar;

struct BorderChars {
  unsigned char topLeft, topRight, bottomLeft, bottomRight, side, across, titleLeft, titleRight;
};

// Styles 1 to 4; any other style draws its border as blanks.
constexpr std::array<BorderChars, 5> kBorders = {{
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
    {kLightTopLeft, kLightTopRight, kLightBottomLeft, kLightBottomRight, kLight, kLightH,
     kLightRightJoint, kLightLeftJoint},
    {kDoubleTopLeft, kDoubleTopRight, kDoubleBottomLeft, kDoubleBottomRight, kDoubleV, kDoubleH,
     kDoubleHRightJoint, kDoubleHLeftJoint},
    {kDoubleVTopLeft, kDoubleVTopRight, kDoubleVBottomLeft, kDoubleVBottomRight, kDoubleV, kLightH,
     kLightRightJoint, kLightLeftJoint},
    {kDoubleHTopLeft, kDoubleHTopRight, kDoubleHBottomLeft, kDoubleHBottomRight, kLight, kDoubleH,
     kDoubleHRightJoint, kDoubleHLeftJoint},
}};

// n copies of c (none for n below 1).
std::string repeated(unsigned char c, int n) {
  return std::string(std::max(n, 0), static_cast<char>(c));
}

// Cursor to row, column in the colours fg on bg.
std::string at(int row, int column, int fg, int bg) {
  return ansi::cursorTo(row, column) + colourCode(fg, bg);
}

// The shadow of a cell: what is there, in dark grey (or the dark form of a bright colour).
void shadeCell(int row, int column, int shadow) {
  if (row < 1 || row > ScreenModel::kRows || column < 1 || column > ScreenModel::kColumns) return;
  Cell cell = cellAt(screenModel(), row, column);
  int fg = cell.fg >= 9 ? cell.fg - 8 : number(Colour::DarkGrey);
  emit(at(row, column, fg, shadow) + std::string(1, static_cast<char>(cell.ch)));
}

}  // namespace

// A framed box in one of five border styles, with title, fill and shadow as asked.
void DrawBox(const Box& box) {
  const int top = box.top, left = box.left, bottom = box.bottom, right = box.right;
  const std::string_view title = box.title;
  const int foreground = number(box.foreground), background = number(box.background);
  const int inner = right - left - 1;
  if (inner < 0 || bottom < top) return;
  OutputBatch batch;
  const int style = static_cast<int>(box.border);
  const BorderChars& b = (style >= 1 && style <= 4) ? kBorders[style] : kBorders[0];

  std::string topRow = at(top, left, foreground, background);
  topRow += static_cast<char>(b.topLeft);
  if (title.empty() || static_cast<int>(title.size()) > inner - 4) {
    topRow += repeated(b.across, inner);
  } else {
    std::string t = " " + std::string(title) + " ";
    int spare = inner - static_cast<int>(t.size());
    int q = spare / 2 - 1;
    topRow += repeated(b.across, q);
    topRow += static_cast<char>(b.titleLeft);
    topRow += colourCode(number(box.titleForeground), number(box.titleBackground)) + t;
    topRow += colourCode(foreground, background);
    topRow += static_cast<char>(b.titleRight);
    topRow += repeated(b.across, spare % 2 ? q + 1 : q);
  }
  topRow += static_cast<char>(b.topRight);
  emit(topRow);

  const bool filled = box.fillForeground != Colour::Black || box.fillBackground != Colour::Black;
  for (int row = top + 1; row <= bottom - 1; ++row) {
    std::string line = at(row, left, foreground, background) + static_cast<char>(b.side);
    if (filled) {
      line += colourCode(number(box.fillForeground), number(box.fillBackground));
      line += std::string(inner, box.fillChar);
      line += colourCode(foreground, background);
    } else {
      line += ansi::cursorTo(row, right);
    }
    line += static_cast<char>(b.side);
    emit(line);
  }

  emit(at(bottom, left, foreground, background) + static_cast<char>(b.bottomLeft) +
       repeated(b.across, inner) + static_cast<char>(b.bottomRight));

  if (box.shadow && number(*box.shadow) >= 0 && number(*box.shadow) <= 7) {
    const int shadow = number(*box.shadow);
    for (int row = top + 1; row <= bottom; ++row) {
      shadeCell(row, right + 1, shadow);
      shadeCell(row, right + 2, shadow);
    }
    for (int column = left + 2; column <= right + 2; ++column)
      shadeCell(bottom + 1, column, shadow);
  }
  emit(ansi::kReset);

  const ScreenModel& s = screenModel();
  state().CursorRow = std::clamp(s.row, 1, 23);
  state().CursorCol = std::clamp(s.column, 1, 80);
}

}  // namespace console
