// The spy reports as data for spreadsheets and league web sites: CSV and JSON.
#pragma once

#include "zospy/output.h"
#include "zospy/spy_list.h"

namespace zospy {

// A header line of the field names, then one line for each record, every field in the order of
// the record; lines end CR LF, and a name holding a comma or a double quote is quoted.
void writeCsv(const SpyList& list, Output& out);

// An array of one object for each record, on a line of its own, the field names as keys: the
// names as strings, every other field as a number.
void writeJson(const SpyList& list, Output& out);

}  // namespace zospy
