// Blanking the door screen's body between the title rows and the frame line.
#include "zodoor/console/work_area.h"

#include "zodoor/console/display.h"
#include "zodoor/console/output.h"

namespace console {
namespace {

// Rows from..to, columns 2..79: the frame lines in columns 1 and 80 stay.
void clearRows(int from, int to) {
  OutputBatch batch;
  for (int row = from; row <= to; ++row) ClearField({.row = row, .column = 2, .width = 78});
}

}  // namespace

// Rows 3..21.
void ClearWorkArea() { clearRows(3, 21); }

// Rows 3..9.
void ClearUpperArea() { clearRows(3, 9); }

}  // namespace console
