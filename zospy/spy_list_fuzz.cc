// Fuzz target: a file of any bytes as a spy database: the checks, every field's two text forms,
// the CSV and JSON of the records, and the list drawn and driven by keys from the input.
#include <charconv>
#include <cstring>
#include <string>

#include "tools/fuzz_input.h"
#include "zospy/exports.h"
#include "zospy/fields.h"
#include "zospy/list_screen.h"
#include "zospy/spy_list.h"

namespace {

using namespace bulletins;

// The keys a byte stands for.
zospy::Key keyOf(uint8_t b) {
  // Each kind but kCharacter and kGone is here, so bytes 0 to 11 pick a special key and any higher
  // byte is typed as itself: 11 is a resize, 65 the character A.
  constexpr zospy::KeyKind kinds[] = {
      zospy::KeyKind::kUp,     zospy::KeyKind::kDown,      zospy::KeyKind::kLeft,
      zospy::KeyKind::kRight,  zospy::KeyKind::kPageUp,    zospy::KeyKind::kPageDown,
      zospy::KeyKind::kHome,   zospy::KeyKind::kEnd,       zospy::KeyKind::kEnter,
      zospy::KeyKind::kEscape, zospy::KeyKind::kBackspace, zospy::KeyKind::kResize};
  if (b < sizeof kinds / sizeof kinds[0]) return {.kind = kinds[b]};
  return {.kind = zospy::KeyKind::kCharacter, .character = b};
}

// Expects a record that lies whole in the view, since the fields are read straight from its bytes.
void checkDataTexts(std::string_view record) {
  for (const zospy::FieldNames& f : zospy::kFieldNames) {
    const std::string text = zospy::dataText(record, f.field);
    fuzz::require(text.size() <= zospy::kDataTextMax, "a data text fits its room");
    if (kSpyFields[f.field].type == SpyFieldType::kDouble) {
      double back = 0;
      std::from_chars(text.data(), text.data() + text.size(), back);
      const double value = spyDoubleField(record, f.field);
      // The bits are compared, not the values, so that a zero that lost its sign fails, which ==
      // would let pass. Text that does not parse leaves back at 0.
      fuzz::require(std::memcmp(&back, &value, sizeof back) == 0, "a double reads back");
    } else if (kSpyFields[f.field].type == SpyFieldType::kText) {
      // The unsigned type matters: as a signed char, a byte from 0x80 up would be negative and
      // fail the first test.
      for (unsigned char c : text) fuzz::require(c >= 0x20 && c != 0x7F, "no control byte");
    }
  }
}

// The records as CSV and JSON, gathered without being sent: a line for each record, every
// line's bytes printable but for its end.
void checkExports(const zospy::SpyList& list) {
  for (zospy::ExportFormat format : {zospy::ExportFormat::kCsv, zospy::ExportFormat::kJson}) {
    zospy::Output out;
    // Room for 6000 bytes a record is made up front, because a later makeRoom would send the
    // pending bytes to standard output and set size back to 0, and the lines counted below would
    // be short.
    zospy::makeRoom(out, list.count() * 6000 + 16);
    zospy::Export e{.format = format};
    zospy::exportRecords(e, list.bytes, out);
    const std::string_view text(out.pending.get(), out.size);
    size_t ends = 0;
    for (unsigned char c : text) {
      fuzz::require(c >= 0x20 || c == '\r' || c == '\n', "no control byte in an export");
      // A line feed inside a field would raise this count above the number of records.
      ends += c == '\n';
    }
    fuzz::require(ends == list.count(), "a line for each record");
  }
}

}  // namespace

// The input is taken in a fixed order: the key count, the keys, one byte each for rows and
// columns, then the file's bytes. Changing that order changes what stored inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const uint8_t keyCount = in.byte() % 40;
  std::string keys;
  for (uint8_t i = 0; i < keyCount; ++i) keys += static_cast<char>(in.byte());
  // Gives 10 to 69 rows and 20 to 219 columns; the braces guarantee that the rows' byte is taken
  // first.
  const zospy::ScreenSize screen{.rows = 10 + in.byte() % 60, .columns = 20 + in.byte() % 200};
  const std::string_view bytes = in.rest();

  const zospy::Contents c = zospy::contentsOf(bytes);
  fuzz::require(c.records == bytes.size() / kSpyRecordSize, "whole records counted");
  fuzz::require(c.leftOver == bytes.size() % kSpyRecordSize, "the rest counted");
  // addPiece stops checking at the first implausible record but still counts them all, so both
  // counts above hold here too.
  if (c.implausible) {
    fuzz::require(c.implausible->record >= 1 && c.implausible->record <= c.records,
                  "the implausible record is one of the file's");
    return 0;
  }
  // Built as appendFile would leave it: the partial record cut off, and the one file starting at
  // record 0.
  zospy::SpyList list{.bytes = std::string(bytes.substr(0, c.records * kSpyRecordSize)),
                      .files = {"A.DAT"},
                      .fileStarts = {0}};
  for (size_t i = 0; i < list.count(); ++i) checkDataTexts(list.record(i));
  checkExports(list);
  // An empty list has been through the exports by now, but no view is opened on it.
  if (list.count() == 0) return 0;
  const zospy::ListData listData = zospy::listData(list);
  zospy::ListView view = zospy::openView(listData);
  zospy::drawScreen(listData, view, screen);
  for (char k : keys) {
    if (!zospy::applyKey(listData, view, keyOf(static_cast<uint8_t>(k)), screen)) break;
    // With no rows shown, selected has no row to point at, so its bound is checked only when there
    // are some.
    fuzz::require(view.shown.empty() || view.selected < view.shown.size(), "a row is selected");
    fuzz::require(view.selected >= view.top, "the selection is on the screen");
    zospy::drawScreen(listData, view, screen);
  }
  return 0;
}
