// CSV and JSON of the spy reports, every field of every record in the order of the files.
#include "zospy/exports.h"

#include "zospy/fields.h"

namespace zospy {

using namespace bulletins;

namespace {

// Room for one line of either export: every field at its longest, escaped, with its key.
constexpr size_t kLineMax = kSpyFieldCount * (2 * kDataTextMax + 32) + 8;

// A name written at at, between double quotes and with its quotes doubled when it holds a
// comma or a double quote (CSV), or with its quotes and backslashes escaped between quotes
// (JSON); control bytes are already "?".
char* putName(char* at, std::string_view record, SpyField field, bool json) {
  char text[kDataTextMax];
  const std::string_view name(text, static_cast<size_t>(putDataText(text, record, field) - text));
  const bool quoted = json || name.find_first_of(",\"") != std::string_view::npos;
  if (quoted) *at++ = '"';
  for (char c : name) {
    if (c == '"') *at++ = json ? '\\' : '"';
    if (c == '\\' && json) *at++ = '\\';
    *at++ = c;
  }
  if (quoted) *at++ = '"';
  return at;
}

}  // namespace

void writeCsv(const SpyList& list, Output& out) {
  std::string header;
  for (const FieldNames& f : kFieldNames) {
    if (!header.empty()) header += ',';
    header += f.key;
  }
  write(out, header + "\r\n");
  for (size_t i = 0; i < list.count(); ++i) {
    const std::string_view record = list.record(i);
    char* at = room(out, kLineMax);
    for (const FieldNames& f : kFieldNames) {
      if (f.field != kSpyBbsName) *at++ = ',';
      at = isText(f.field) ? putName(at, record, f.field, false) : putDataText(at, record, f.field);
    }
    *at++ = '\r';
    *at++ = '\n';
    added(out, at);
  }
}

void writeJson(const SpyList& list, Output& out) {
  write(out, "[");
  for (size_t i = 0; i < list.count(); ++i) {
    const std::string_view record = list.record(i);
    char* at = room(out, kLineMax);
    const std::string_view opening = i == 0 ? "\n{" : ",\n{";
    at += opening.copy(at, opening.size());
    for (const FieldNames& f : kFieldNames) {
      if (f.field != kSpyBbsName) *at++ = ',';
      *at++ = '"';
      at += f.key.copy(at, f.key.size());
      *at++ = '"';
      *at++ = ':';
      at = isText(f.field) ? putName(at, record, f.field, true) : putDataText(at, record, f.field);
    }
    *at++ = '}';
    added(out, at);
  }
  write(out, list.count() == 0 ? "]\n" : "\n]\n");
}

}  // namespace zospy
