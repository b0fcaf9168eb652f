// The spy reports as data for spreadsheets and league web sites: CSV and JSON, written a
// piece of records at a time.
#pragma once

#include <cstddef>
#include <string>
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

// How the export of one file's records went.
struct FileExport {
  enum class End {
    kDone,
    kUnreadable,  // the file could no longer be opened or read (errno tells why)
    kNotSpyData,  // record is no spy report now
    kResized,     // the file holds more or fewer bytes than it did when it was checked
  } end = End::kDone;
  size_t bytes = 0;   // read, as far as the reading went
  size_t record = 0;  // kNotSpyData: the record, from 1
};
// The whole records of the file at path, read again a piece at a time, after those written
// before. checkedBytes is its size when it was checked: a file that has grown since gives no
// record past that size, and one that is shorter or no longer spy data ends the reading there.
FileExport exportFile(Export& e, const std::string& path, size_t checkedBytes, Output& out);

}  // namespace zospy
