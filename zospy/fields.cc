// The names of the record's fields and their two text forms.
#include "zospy/fields.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "zodoor/base/cp437.h"
#include "zodoor/base/game_text.h"
#include "zodoor/base/text.h"

namespace zospy {

using namespace bulletins;

const std::array<FieldNames, kSpyFieldCount> kFieldNames = {{
    {kSpyBbsName, "bbs", "BBS"},
    {kSpyEmpireName, "empire", "Empire"},
    {kSpyMorale, "morale", "Morale"},
    {kSpyRegions, "regions", "Regions"},
    {kSpyTroopers, "troopers", "Troopers"},
    {kSpyJets, "jets", "Jets"},
    {kSpyMissileBases, "missile_bases", "Missile bases"},
    {kSpyTanks, "tanks", "Tanks"},
    {kSpyDefenseStrength, "defense_strength", "Defense strength"},
    {kSpyAttackStrength, "attack_strength", "Attack strength"},
    {kSpyCommandersRequired, "commanders_required", "Commanders required"},
    {kSpyCarriersRequired, "carriers_required", "Carriers required"},
    {kSpyNetWorth, "net_worth", "Net worth"},
    {kSpyActualNetWorth, "actual_net_worth", "Actual net worth"},
    {kSpyPossibleAgents, "possible_agents", "Possible agents"},
    {kSpyMaxAttackPoints, "max_attack_points", "Max. attack points to send"},
    {kSpyMinAttackPoints, "min_attack_points", "Min. attack points to send"},
    {kSpyRecommendedAttackPoints, "recommended_attack_points", "Recommended attack points"},
    {kSpyDiff, "diff", "Diff"},
}};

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
    case SpyFieldType::kInt16:
    case SpyFieldType::kInt32:
      break;
  }
  return text::numberText(spyIntegerField(record, field));
}

namespace {

// The UTF-8 of each CP437 byte, a control byte as "?", as the door shows game names.
struct Utf8Table {
  char bytes[256][4];
  unsigned char size[256];
  Utf8Table() {
    for (int b = 0; b < 256; ++b) {
      const std::string shown = gametext::shownNulAsQuestionMark(std::string(1, char(b)));
      const std::string utf8 = cp437::toUtf8(shown);
      size[b] = static_cast<unsigned char>(utf8.size());
      for (size_t i = 0; i < utf8.size(); ++i) bytes[b][i] = utf8[i];
    }
  }
};

}  // namespace

char* putNameText(char* at, std::string_view name) {
  static const Utf8Table table;
  for (unsigned char b : name) {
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

char* putTenThousandths(char* at, int64_t units) {
  // The magnitude as unsigned, so that the lowest count has one too.
  uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  if (units < 0) *at++ = '-';
  at = std::to_chars(at, at + 24, magnitude / 10000).ptr;
  const unsigned fraction = static_cast<unsigned>(magnitude % 10000);
  if (fraction == 0) return at;
  // The four digits, then the trailing zeros taken off.
  at[0] = '.';
  at[1] = static_cast<char>('0' + fraction / 1000);
  at[2] = static_cast<char>('0' + fraction / 100 % 10);
  at[3] = static_cast<char>('0' + fraction / 10 % 10);
  at[4] = static_cast<char>('0' + fraction % 10);
  at += 5;
  while (at[-1] == '0') --at;
  return at;
}

// The decimal digits of a count of hundredths, without trailing zeros; count may be negative.
char* putHundredths(char* at, int64_t count) {
  const uint64_t magnitude =
      count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  if (count < 0) *at++ = '-';
  at = std::to_chars(at, at + 24, magnitude / 100).ptr;
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  if (cents == 0) return at;
  *at++ = '.';
  *at++ = static_cast<char>('0' + cents / 10);
  if (cents % 10 != 0) *at++ = static_cast<char>('0' + cents % 10);
  return at;
}

// The shortest decimal that reads back to the double's bits, in plain digits from 0.00001 up to
// 10^15 and with an exponent beyond. Most of the record's doubles are whole (the strengths) or
// hundredths (troopers / 50, jets / 100), whose shortest digits are those hundredths: they are
// written without the general search.
char* putDouble(char* at, double v) {
  if (v == 0) {
    if (std::signbit(v)) *at++ = '-';
    *at++ = '0';
    return at;
  }
  const double magnitude = std::fabs(v);
  if (magnitude < 1e13) {
    // The nearest count of hundredths, checked: only the one whose hundredths give v back.
    const int64_t hundredths = static_cast<int64_t>(v * 100 + (v < 0 ? -0.5 : 0.5));
    if (static_cast<double>(hundredths) / 100 == v) return putHundredths(at, hundredths);
  }
  if (magnitude >= 1e-5 && magnitude < 1e15)
    return std::to_chars(at, at + kDataTextMax, v, std::chars_format::fixed).ptr;
  return std::to_chars(at, at + kDataTextMax, v).ptr;
}

}  // namespace

char* putDataText(char* at, std::string_view record, SpyField field) {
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
  return std::to_chars(at, at + kDataTextMax, spyIntegerField(record, field)).ptr;
}

std::string dataText(std::string_view record, SpyField field) {
  char text[kDataTextMax];
  return std::string(text, putDataText(text, record, field));
}

}  // namespace zospy
