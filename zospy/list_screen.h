// The full-screen list of the spy reports: a row for each report, sorted by a column's key,
// filtered by a text in the BBS or empire name, with a page for each report and one of keys.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "zospy/fields.h"
#include "zospy/spy_list.h"
#include "zospy/terminal.h"

namespace zospy {

// What the list shows and where it stands.
struct ListView {
  enum class Page { kList, kReport, kKeys };
  std::vector<uint32_t> order;  // every record, in the order of the sort
  std::vector<uint32_t> shown;  // the records of order that the filter lets through
  int sortColumn = -1;          // the column of kColumns sorted by; -1: the order of the files
  bool descending = false;
  std::string filter;  // CP437; empty lets every record through
  bool typingFilter = false;
  size_t selected = 0;       // in shown
  size_t top = 0;            // the first row of shown on the screen
  size_t firstScrolled = 2;  // the first column after the two names on the screen
  Page page = Page::kList;
};

// What the list works out once for the records it holds.
struct ListData {
  const SpyList* list = nullptr;
  std::vector<bool> several;                     // for bbsColumnText
  std::array<size_t, kColumns.size()> widths{};  // each column's widest text
};

ListData listData(const SpyList& list);
// The list as it opens: the order of the files, the first row selected.
ListView openView(const ListData& data);
// The whole screen for the view, CP437 text with ANSI sequences.
std::string drawScreen(const ListData& data, const ListView& view, ScreenSize size);
// The view after the key; false when the key quits.
bool applyKey(const ListData& data, ListView& view, const Key& key, ScreenSize size);

// Runs the list on the terminal until the player quits (true) or the input ends or a signal
// such as Ctrl-C's ends it (false).
bool runList(const SpyList& list);

}  // namespace zospy
