// The spy reports as one web page that works from a file: the list's table, sorted by a click
// on a column's head and filtered by a search box, with its style and script inside.
#pragma once

#include "zospy/output.h"
#include "zospy/spy_list.h"

namespace zospy {

void writeHtmlPage(const SpyList& list, Output& out);

}  // namespace zospy
