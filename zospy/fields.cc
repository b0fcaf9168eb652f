// The names of the record's fields and their two text forms.
#include "zospy/fields.h"

#include "zodoor/base/cp437.h"
#include "zodoor/base/game_text.h"
#include "zodoor/base/text.h"
#include "zospy/number_text.h"

namespace zospy {

using namespace bulletins;

// Only blanks at the end go: leading blanks and other bytes stay, and a name of blanks alone comes
// out empty. The CSV and JSON lines trim with trimmedSize in exports.cc instead, which has to
// agree with this.
std::string_view trimmedName(std::string_view record, SpyField field) {
  std::string_view name = spyTextField(record, field);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return name;
}

std::string shownText(std::string_view record, SpyField field) {
  switch (kSpyFields[field].type) {
    case SpyFieldType::kText:
      return gametext::shownNulAsQuestionMark(trimmedName(record, field));
    case SpyFieldType::kDouble:
      return text::numberText(spyDoubleField(record, field));
    case SpyFieldType::kTenThousandths:
      return text::numberText(text::Currency{spyIntegerField(record, field)});
    // Both integer types leave the switch for the return below it; with no default, a compiler can
    // warn when a new type is not handled.
    case SpyFieldType::kInt16:
    case SpyFieldType::kInt32:
      break;
  }
  return text::numberText(spyIntegerField(record, field));
}

namespace {

// The UTF-8 of each CP437 byte, a control byte as "?", as the door shows game names.
struct Utf8Table {
  // No terminator is kept, so a character's length comes from size alone. A CP437 character takes
  // at most three bytes in UTF-8, which fits the four.
  char bytes[256][4];
  unsigned char size[256];
  Utf8Table() {
    // An int, because an unsigned char never reaches 256 and the loop would not end.
    for (int b = 0; b < 256; ++b) {
      const std::string shown = gametext::shownNulAsQuestionMark(std::string(1, char(b)));
      const std::string utf8 = cp437::toUtf8(shown);
      size[b] = static_cast<unsigned char>(utf8.size());
      for (size_t i = 0; i < utf8.size(); ++i) bytes[b][i] = utf8[i];
    }
  }
};

}  // namespace

// Writes no terminator and checks no room: the caller provides up to three bytes for each byte of
// name and goes on at the returned end.
char* putNameText(char* at, std::string_view name) {
  // Built once, on the first call, and shared by the later ones.
  static const Utf8Table table;
  for (unsigned char b : name) {
    // Printable ASCII is the same in UTF-8 and skips the table; 0x7F does not count as printable
    // and is looked up.
    if (b >= 0x20 && b < 0x7F) {
      *at++ = static_cast<char>(b);
      continue;
    }
    const unsigned char n = table.size[b];
    for (unsigned char i = 0; i < n; ++i) *at++ = table.bytes[b][i];
  }
  return at;
}

namespace {

// The data text written at at; returns the end.
char* putDataText(char* at, std::string_view record, SpyField field) {
  // putValue in exports.cc makes the same choice by type at compile time, so a change to a type's
  // form belongs in both.
  switch (kSpyFields[field].type) {
    case SpyFieldType::kText:
      return putNameText(at, trimmedName(record, field));
    case SpyFieldType::kDouble:
      return putDouble(at, spyDoubleField(record, field));
    case SpyFieldType::kTenThousandths:
      return putTenThousandths(at, spyIntegerField(record, field));
    case SpyFieldType::kInt16:
    case SpyFieldType::kInt32:
      break;
  }
  return putInteger(at, spyIntegerField(record, field));
}

}  // namespace

std::string dataText(std::string_view record, SpyField field) {
  char text[kDataTextMax];
  return std::string(text, putDataText(text, record, field));
}

}  // namespace zospy
