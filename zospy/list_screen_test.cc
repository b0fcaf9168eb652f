// Tests of the list's screens at the window sizes a player can give them.
#include "zospy/list_screen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list of one report, from one file.
zospy::SpyList oneReport() {
  zospy::SpyList list;
  list.bytes.assign(bulletins::kSpyRecordSize, '\0');
  bulletins::putSpyRecord(list.bytes.data(),
                          {.bbsName = "The Icy Lighthouse", .empireName = "Red Empire"});
  list.files = {"SPYDATA.DAT"};
  list.fileStarts = {0};
  return list;
}

// Every page of the list of one report is drawn in windows down to a single row and column
// (a terminal pane dragged narrow), without failing.
TEST(ListScreenTest, EveryPageDrawsInTheSmallestWindows) {
  const zospy::SpyList list = oneReport();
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

// The title row says which columns are on the screen beside the title where both fit, and
// gives the whole title (its sort and filter) the row where they do not.
TEST(ListScreenTest, TitleKeepsTheSortAndFilterWholeBeforeTheNoteOfColumns) {
  const zospy::SpyList list = oneReport();
  const zospy::ListData data = zospy::listData(list);
  const zospy::ScreenSize size = {.rows = 25, .columns = 80};
  zospy::ListView view = zospy::openView(data);
  const std::string opening = zospy::drawScreen(data, view, size);
  EXPECT_NE(opening.find(" ZOSPY  1 of 1 reports "), std::string::npos);
  EXPECT_NE(opening.find(" columns 3-"), std::string::npos);

  view.sortColumn = 2;  // morale
  view.filter = "ICY";
  const std::string sortedAndFiltered = zospy::drawScreen(data, view, size);
  EXPECT_NE(sortedAndFiltered.find("  by Morale, smallest first  filter: ICY "), std::string::npos);
  EXPECT_EQ(sortedAndFiltered.find("columns "), std::string::npos);
}

}  // namespace
