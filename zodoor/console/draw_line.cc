// Horizontal and vertical lines in single or double style, crossing the lines already drawn.
#include "zodoor/console/draw_line.h"

#include <algorithm>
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

// The character where a line of this direction and style meets what is on the screen: the
// crossing over a line of the other direction, else the line itself.
unsigned char lineCell(bool vertical, bool doubleLine, unsigned char under) {
  if (vertical) {
    if (under == kLightH) return doubleLine ? kCrossDoubleV : kCross;
    if (under == kDoubleH) return doubleLine ? kCrossDouble : kCrossDoubleH;
    return doubleLine ? kDoubleV : kLight;
  }
  if (under == kLight) return doubleLine ? kCrossDoubleH : kCross;
  if (under == kDoubleV) return doubleLine ? kCrossDouble : kCrossDoubleV;
  return doubleLine ? kDoubleH : kLightH;
}

// Joints at the two ends, for a single or a double line across.
struct Caps {
  unsigned char first, last;
};
// The end joints for a line of this direction and style.
Caps capsFor(bool vertical, bool doubleLine, bool doubleAcross) {
  if (vertical) {
    if (doubleLine)
      return doubleAcross ? Caps{kDoubleTopJoint, kDoubleBottomJoint}
                          : Caps{kDoubleVTopJoint, kDoubleVBottomJoint};
    return doubleAcross ? Caps{kDoubleHTopJoint, kDoubleHBottomJoint}
                        : Caps{kLightTopJoint, kLightBottomJoint};
  }
  if (doubleLine)
    return doubleAcross ? Caps{kDoubleLeftJoint, kDoubleRightJoint}
                        : Caps{kDoubleHLeftJoint, kDoubleHRightJoint};
  return doubleAcross ? Caps{kDoubleVLeftJoint, kDoubleVRightJoint}
                      : Caps{kLightLeftJoint, kLightRightJoint};
}

}  // namespace

// A clamped line from row, column; the tracked cursor stays where it was.
void DrawLine(const Line& line) {
  const bool vertical = line.direction == Direction::Vertical;
  const bool doubleLine = line.style == LineStyle::Double;
  const int row = std::clamp(line.row, 1, 22);
  const int column = std::clamp(line.column, 1, 80);
  int length = std::max(line.length, 2);
  length = std::min(length, vertical ? 23 - row : 80 - column);
  if (length <= 0) return;

  OutputBatch batch;
  const ScreenModel& screen = screenModel();
  std::string cells;
  for (int i = 0; i < length; ++i) {
    int r = vertical ? row + i : row;
    int c = vertical ? column : column + i;
    cells += static_cast<char>(lineCell(vertical, doubleLine, cellAt(screen, r, c).ch));
  }
  if (line.endCaps == EndCaps::MeetSingle || line.endCaps == EndCaps::MeetDouble) {
    Caps caps = capsFor(vertical, doubleLine, line.endCaps == EndCaps::MeetDouble);
    cells.front() = static_cast<char>(caps.first);
    cells.back() = static_cast<char>(caps.last);
  }

  std::string out =
      ansi::cursorTo(row, column) + colourCode(number(line.foreground), number(line.background));
  for (int i = 0; i < length; ++i) {
    if (vertical && i > 0) out += ansi::cursorTo(row + i, column);
    out += cells[i];
  }
  out += ansi::kReset;
  out += ansi::cursorTo(state().CursorRow, state().CursorCol);
  emit(out);
}

}  // namespace console
