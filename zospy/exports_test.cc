// Tests of the exports' lines: a name of any bytes written as its data text with the quoting
// of its format, whichever way the line is put together, and kept from running as a formula in
// a spreadsheet.
#include "zospy/exports.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_test.h"
#include "zodoor/bulletins/spy_database.h"
#include "zospy/fields.h"
#include "zospy/spy_list.h"

namespace {

using bulletins::SpyDatabaseRecord;

// The lines of the records, gathered in out without being sent.
std::string exported(zospy::ExportFormat format, const std::string& records) {
  zospy::Output out;
  zospy::makeRoom(out, 1 << 20);
  zospy::Export e{.format = format};
  zospy::exportRecords(e, records, out);
  return std::string(out.pending.get(), out.size);
}

std::string recordOf(const SpyDatabaseRecord& r) {
  std::string bytes(bulletins::kSpyRecordSize, '\0');
  bulletins::putSpyRecord(bytes.data(), r);
  return bytes;
}

// The name as CSV and JSON carry it: its data text, quoted as each format quotes; in CSV a
// single quote before a text that a spreadsheet takes for a formula.
std::string csvName(const std::string& text) {
  const std::string cell = (text.find_first_of("=+-@\t\r") == 0 ? "'" : "") + text;
  if (text.find_first_of(",\"") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}
std::string jsonName(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

TEST(ExportsTest, NamesOfEveryByteAreTheirDataTextQuoted) {
  const std::string plain = recordOf({.bbsName = "A", .empireName = "A"});
  const std::string csvRest = exported(zospy::ExportFormat::kCsv, plain).substr(3);
  const std::string jsonRest = exported(zospy::ExportFormat::kJson, plain).substr(25);
  ASSERT_EQ(exported(zospy::ExportFormat::kJson, plain).substr(0, 25),
            "\n{\"bbs\":\"A\",\"empire\":\"A\",");
  // Each byte at the start, in the middle of a word, at a word's start and at the end of the
  // field, amid letters and blanks.
  for (int b = 0; b < 256; ++b) {
    for (size_t at : {0, 5, 8, 17, 31}) {
      std::string name = std::string("Empire of the Sun").substr(0, at + 3);
      name.resize(32, ' ');
      name[at] = static_cast<char>(b);
      const std::string record = recordOf({.bbsName = name, .empireName = name});
      const std::string text = zospy::dataText(record, bulletins::kSpyBbsName);
      EXPECT_EQ(exported(zospy::ExportFormat::kCsv, record),
                csvName(text) + "," + csvName(text) + csvRest)
          << b << " at " << at;
      EXPECT_EQ(exported(zospy::ExportFormat::kJson, record),
                "\n{\"bbs\":" + jsonName(text) + ",\"empire\":" + jsonName(text) + "," + jsonRest)
          << b << " at " << at;
    }
  }
}

// A file checked, then changed before its export reads it again: an export holds records of
// the file as it was checked only, and one that grew, shrank or turned into other bytes is told.
using FileExportTest = testsupport::ScratchDirTest;
TEST_F(FileExportTest, AFileThatChangedSinceItWasCheckedIsTold) {
  const std::string path = dir_ + "/SPYDATA.DAT";
  const std::string one = recordOf({.bbsName = "A", .empireName = "One", .actualNetWorth = 1});
  const std::string two = recordOf({.bbsName = "A", .empireName = "Two", .actualNetWorth = 2});
  const auto write = [&](const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  };
  using End = zospy::FileExport::End;
  struct Case {
    const char* change;
    std::string after;  // the file when the export reads it
    End end;
    size_t bytes;
  } cases[] = {
      {"none", one + two, End::kDone, 2 * one.size()},
      {"a record added", one + two + one, End::kResized, 3 * one.size()},
      {"a record gone", one, End::kResized, one.size()},
      {"cut inside a record", one + two.substr(0, 100), End::kResized, one.size() + 100},
      {"no file", "", End::kUnreadable, 0},
      {"a record of other bytes", one + std::string(two.size(), '\xff'), End::kNotSpyData, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    write(one + two);
    const std::optional<zospy::Contents> checked = zospy::checkFile(path);
    ASSERT_TRUE(checked && !checked->implausible && checked->records == 2);
    if (c.end == End::kUnreadable) {
      std::filesystem::remove(path);
    } else {
      write(c.after);
    }
    zospy::Output out;
    zospy::makeRoom(out, 1 << 20);
    zospy::Export e{.format = zospy::ExportFormat::kCsv};
    const zospy::FileExport done = zospy::exportFile(e, path, 2 * one.size(), out);
    EXPECT_EQ(done.end, c.end);
    if (c.end == End::kNotSpyData) {
      EXPECT_EQ(done.record, 2u);
    } else {
      EXPECT_EQ(done.bytes, c.bytes);
    }
    // A file that grew gives none of its records: the export stopped before them.
    if (c.end == End::kResized && c.bytes > 2 * one.size()) {
      EXPECT_EQ(e.written, 0u);
    }
    if (c.end == End::kDone) {
      EXPECT_EQ(std::string(out.pending.get(), out.size),
                exported(zospy::ExportFormat::kCsv, one + two));
    }
  }
}

}  // namespace
