// Tests of the list's screens at the window sizes a player can give them.
#include "zospy/list_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every page of the list of one report is drawn in windows down to a single row and column
// (a terminal pane dragged narrow), without failing.
TEST(ListScreenTest, EveryPageDrawsInTheSmallestWindows) {
  zospy::SpyList list;
  list.bytes.assign(bulletins::kSpyRecordSize, '\0');
  bulletins::putSpyRecord(list.bytes.data(),
                          {.bbsName = "The Icy Lighthouse", .empireName = "Red Empire"});
  list.files = {"SPYDATA.DAT"};
  list.fileStarts = {0};
  const zospy::ListData data = zospy::listData(list);
  for (const auto page : {zospy::ListView::Page::kList, zospy::ListView::Page::kReport,
                          zospy::ListView::Page::kKeys}) {
    zospy::ListView view = zospy::openView(data);
    view.page = page;
    for (int rows = 1; rows <= 3; ++rows) {
      for (int columns = 1; columns <= 3; ++columns) {
        SCOPED_TRACE(std::to_string(rows) + " rows, " + std::to_string(columns) + " columns");
        EXPECT_NO_THROW(zospy::drawScreen(data, view, {.rows = rows, .columns = columns}));
      }
    }
  }
}

}  // namespace
