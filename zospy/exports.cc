// CSV and JSON of the spy reports, every field of every record in the order of the files.
#include "zospy/exports.h"

#include <cstring>
#include <string>

#include "zodoor/bulletins/spy_database.h"
#include "zospy/fields.h"

namespace zospy {

using namespace bulletins;

namespace {

// Room for one line of either export: every field at its longest, escaped, with its key.
constexpr size_t kLineMax = kSpyFieldCount * (2 * kDataTextMax + 32) + 8;

// A name written at at: in CSV as it is, or between double quotes with its double quotes
// doubled when it holds a comma or a double quote; in JSON between double quotes, its double
// quotes and backslashes escaped. (Control bytes are already "?".)
char* putName(char* at, std::string_view record, SpyField field, bool json) {
  const std::string_view raw = trimmedName(record, field);
  const auto holds = [raw](char c) { return std::memchr(raw.data(), c, raw.size()) != nullptr; };
  const bool escaped = holds('"') || holds(json ? '\\' : ',');
  if (json) *at++ = '"';
  if (!escaped) {
    at = putNameText(at, raw);
  } else {
    char text[kDataTextMax];
    const std::string_view name(text, static_cast<size_t>(putNameText(text, raw) - text));
    if (!json) *at++ = '"';
    for (char c : name) {
      if (c == '"') *at++ = json ? '\\' : '"';
      if (c == '\\' && json) *at++ = '\\';
      *at++ = c;
    }
    if (!json) *at++ = '"';
  }
  if (json) *at++ = '"';
  return at;
}

}  // namespace

void beginExport(const Export& e, Output& out) {
  if (e.format == ExportFormat::kJson) {
    write(out, "[");
    return;
  }
  std::string header;
  for (const FieldNames& f : kFieldNames) {
    if (!header.empty()) header += ',';
    header += f.key;
  }
  write(out, header + "\r\n");
}

void exportRecords(Export& e, std::string_view records, Output& out) {
  const bool json = e.format == ExportFormat::kJson;
  for (size_t i = 0; i + kSpyRecordSize <= records.size(); i += kSpyRecordSize) {
    const std::string_view record = records.substr(i, kSpyRecordSize);
    char* at = room(out, kLineMax);
    if (json) {
      const std::string_view opening = e.written == 0 ? "\n{" : ",\n{";
      at += opening.copy(at, opening.size());
    }
    for (const FieldNames& f : kFieldNames) {
      if (f.field != kSpyBbsName) *at++ = ',';
      if (json) {
        *at++ = '"';
        at += f.key.copy(at, f.key.size());
        *at++ = '"';
        *at++ = ':';
      }
      at = isText(f.field) ? putName(at, record, f.field, json) : putDataText(at, record, f.field);
    }
    if (json) {
      *at++ = '}';
    } else {
      *at++ = '\r';
      *at++ = '\n';
    }
    added(out, at);
    ++e.written;
  }
}

void endExport(const Export& e, Output& out) {
  if (e.format == ExportFormat::kJson) write(out, e.written == 0 ? "]\n" : "\n]\n");
}

}  // namespace zospy
