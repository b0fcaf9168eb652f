// CSV and JSON of the spy reports, every field of every record in the order of the files.
#include "zospy/exports.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "zodoor/base/dosfile.h"
#include "zodoor/bulletins/spy_database.h"
#include "zospy/fields.h"
#include "zospy/number_text.h"
#include "zospy/spy_list.h"

namespace zospy {

using namespace bulletins;

namespace {

// Room for one line of either export: every field at its longest, escaped, with its key.
constexpr size_t kLineMax = kSpyFieldCount * (2 * kDataTextMax + 32) + 8;

// What goes before a field's value in JSON: the comma (none before the first) and the key. A
// lead is copied whole and the line goes on after its size.
struct Lead {
  std::array<char, 32> bytes;
  size_t size;
};

constexpr std::array<Lead, kSpyFieldCount> kJsonLeads = [] {
  std::array<Lead, kSpyFieldCount> leads{};
  for (size_t i = 0; i < kSpyFieldCount; ++i) {
    Lead& lead = leads[i];
    size_t n = 0;
    if (i != 0) lead.bytes[n++] = ',';
    lead.bytes[n++] = '"';
    for (char c : kFieldNames[i].key) lead.bytes[n++] = c;
    lead.bytes[n++] = '"';
    lead.bytes[n++] = ':';
    lead.size = n;
  }
  return leads;
}();

constexpr bool inFieldOrder() {
  for (size_t i = 0; i < kSpyFieldCount; ++i)
    if (kFieldNames[i].field != i) return false;
  return true;
}
static_assert(inFieldOrder(), "the leads are kept by the field's place in the record");

// A name field's bytes, eight at a time: a name whose bytes are all printable ASCII and none
// that its format escapes is copied as it lies.
constexpr size_t kNameSize = 32;
static_assert(kSpyFields[kSpyBbsName].size == kNameSize &&
              kSpyFields[kSpyEmpireName].size == kNameSize);
constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHighBits = kOnes * 0x80;

// The high bit of some byte set where a byte of w is below n (at most 0x80), or above n (below
// 0x80): no byte carries into the next or borrows from it unless it is itself such a byte, so
// none is reported wrongly.
constexpr uint64_t bytesBelow(uint64_t w, unsigned n) { return (w - kOnes * n) & ~w & kHighBits; }
constexpr uint64_t bytesAbove(uint64_t w, unsigned n) {
  return ((w + kOnes * (0x7F - n)) | w) & kHighBits;
}
constexpr uint64_t bytesEqual(uint64_t w, unsigned char c) {
  return bytesBelow(w ^ (kOnes * c), 1);
}

uint64_t wordAt(std::string_view field, size_t i) {
  uint64_t w;
  std::memcpy(&w, field.data() + i, 8);
  return w;
}

bool plainName(std::string_view field, char escaped) {
  uint64_t found = 0;
  for (size_t i = 0; i < kNameSize; i += 8) {
    const uint64_t w = wordAt(field, i);
    found |= bytesBelow(w, 0x20) | bytesAbove(w, 0x7E) | bytesEqual(w, '"') |
             bytesEqual(w, static_cast<unsigned char>(escaped));
  }
  return found == 0;
}

// A name field's size without its blank fill: the last word that is not all blanks, and in it
// the last byte that is not, the most significant on a little-endian host, the least on others.
size_t trimmedSize(std::string_view field) {
  for (size_t end = kNameSize; end > 0; end -= 8) {
    const uint64_t others = wordAt(field, end - 8) ^ (kOnes * ' ');
    if (others == 0) continue;
    if constexpr (std::endian::native == std::endian::little)
      return end - 8 + static_cast<size_t>(std::bit_width(others) + 7) / 8;
    return end - static_cast<size_t>(std::countr_zero(others)) / 8;
  }
  return 0;
}

// Whether a spreadsheet takes a cell that begins with c for a formula, which it runs.
bool startsFormula(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
}

// A name written at at: in CSV as it is, or between double quotes with its double quotes
// doubled when it holds a comma or a double quote; in JSON between double quotes, its double
// quotes and backslashes escaped. Control bytes are "?" and the rest UTF-8. The names come from
// other BBSs' game files, so in CSV one that a spreadsheet would run as a formula goes with a
// single quote first, which makes the cell text; JSON carries every name as it is.
template <bool kJson>
char* putName(char* at, std::string_view field) {
  const size_t size = trimmedSize(field);
  if (plainName(field, kJson ? '\\' : ',') && (kJson || !startsFormula(field[0]))) {
    // The whole field goes, and the line goes on after the name.
    if (kJson) *at++ = '"';
    std::memcpy(at, field.data(), kNameSize);
    at += size;
    if (kJson) *at++ = '"';
    return at;
  }
  char text[kDataTextMax];
  const std::string_view name(text,
                              static_cast<size_t>(putNameText(text, field.substr(0, size)) - text));
  const bool quoted = kJson || name.find_first_of(",\"") != std::string_view::npos;
  if (quoted) *at++ = '"';
  if (!kJson && !name.empty() && startsFormula(name[0])) *at++ = '\'';
  for (char c : name) {
    if (c == '"' || (kJson && c == '\\')) *at++ = kJson ? '\\' : '"';
    *at++ = c;
  }
  if (quoted) *at++ = '"';
  return at;
}

// Field F of the record in its data form; the field's place, size and type are known here, so
// each is read with one load.
template <bool kJson, size_t F>
char* putValue(char* at, std::string_view record) {
  constexpr auto field = static_cast<SpyField>(F);
  constexpr SpyFieldType type = kSpyFields[field].type;
  if constexpr (type == SpyFieldType::kText) {
    return putName<kJson>(at, spyTextField(record, field));
  } else if constexpr (type == SpyFieldType::kDouble) {
    return putDouble(at, spyDoubleField(record, field));
  } else if constexpr (type == SpyFieldType::kTenThousandths) {
    return putTenThousandths(at, spyIntegerField(record, field));
  } else {
    return putInteger(at, spyIntegerField(record, field));
  }
}

// Every field of the record, each after its comma or JSON lead, in one run of code without a
// loop or a choice by type.
template <bool kJson, size_t... F>
char* putFields(char* at, std::string_view record, std::index_sequence<F...>) {
  const auto lead = [&at](size_t field) {
    if (kJson) {
      std::memcpy(at, kJsonLeads[field].bytes.data(), kJsonLeads[field].bytes.size());
      at += kJsonLeads[field].size;
    } else if (field != 0) {
      *at++ = ',';
    }
  };
  ((lead(F), at = putValue<kJson, F>(at, record)), ...);
  return at;
}

template <bool kJson>
void exportLines(Export& e, std::string_view records, Output& out) {
  for (size_t i = 0; i + kSpyRecordSize <= records.size(); i += kSpyRecordSize) {
    char* at = room(out, kLineMax);
    if (kJson) {
      const std::string_view opening = e.written == 0 ? "\n{" : ",\n{";
      at += opening.copy(at, opening.size());
    }
    at = putFields<kJson>(at, records.substr(i, kSpyRecordSize),
                          std::make_index_sequence<kSpyFieldCount>());
    if (kJson) {
      *at++ = '}';
    } else {
      *at++ = '\r';
      *at++ = '\n';
    }
    added(out, at);
    ++e.written;
  }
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
  if (e.format == ExportFormat::kJson) {
    exportLines<true>(e, records, out);
  } else {
    exportLines<false>(e, records, out);
  }
}

void endExport(const Export& e, Output& out) {
  if (e.format == ExportFormat::kJson) write(out, e.written == 0 ? "]\n" : "\n]\n");
}

FileExport exportFile(Export& e, const std::string& path, size_t checkedBytes, Output& out) {
  FileExport done;
  Contents again;
  const bool read = dos::forEachPiece(path, kPieceSize, [&](std::string_view piece) {
    done.bytes += piece.size();
    if (done.bytes > checkedBytes) return false;
    addPiece(again, piece);
    if (again.implausible) return false;
    exportRecords(e, piece, out);
    return true;
  });
  if (!read) {
    done.end = FileExport::End::kUnreadable;
  } else if (again.implausible) {
    done.end = FileExport::End::kNotSpyData;
    done.record = again.implausible->record;
  } else if (done.bytes != checkedBytes) {
    done.end = FileExport::End::kResized;
  }
  return done;
}

}  // namespace zospy
