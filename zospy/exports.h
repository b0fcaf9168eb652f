// The spy reports as data for spreadsheets and league web sites: CSV and JSON, written a
// piece of records at a time.
#pragma once

#include <cstddef>
#include <string_view>

#include "zospy/output.h"

namespace zospy {

// CSV: a header line of the field names, then one line for each record, every field in the
// order of the record; lines end CR LF, a name holding a comma or a double quote is quoted,
// and one that a spreadsheet would run as a formula has a single quote before it.
// JSON: an array of one object for each record, on a line of its own, the field names as keys:
// the names as strings, every other field as a number.
enum class ExportFormat { kCsv, kJson };

struct Export {
  ExportFormat format = ExportFormat::kCsv;
  size_t written = 0;  // records so far
};

void beginExport(const Export& e, Output& out);
// The whole records of records, after those written before.
void exportRecords(Export& e, std::string_view records, Output& out);
void endExport(const Export& e, Output& out);

}  // namespace zospy
