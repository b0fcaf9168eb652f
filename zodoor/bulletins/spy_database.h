// The SPYDATA.DAT record: the place, size and type of each of its fields, which the spy
// generator writes and the players' viewer reads, and the reading and writing of one record.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace bulletins {

// The record's fields in the order they lie.
enum SpyField {
  kSpyBbsName,
  kSpyEmpireName,
  kSpyMorale,
  kSpyRegions,
  kSpyTroopers,
  kSpyJets,
  kSpyMissileBases,
  kSpyTanks,
  kSpyDefenseStrength,
  kSpyAttackStrength,
  kSpyCommandersRequired,  // troopers / 50, unrounded
  kSpyCarriersRequired,    // jets / 100, unrounded
  kSpyNetWorth,
  kSpyActualNetWorth,
  kSpyPossibleAgents,
  kSpyMaxAttackPoints,
  kSpyMinAttackPoints,
  kSpyRecommendedAttackPoints,
  kSpyDiff,
  kSpyFieldCount
};

enum class SpyFieldType {
  kText,   // blank-filled on the right, cut at the field's size
  kInt16,  // little-endian, two's complement
  kInt32,
  kDouble,          // IEEE 754 binary64, little-endian
  kTenThousandths,  // a signed 64-bit count of ten-thousandths, little-endian
};

struct SpyFieldLayout {
  size_t offset = 0;
  size_t size = 0;
  SpyFieldType type = SpyFieldType::kText;
};

// Each field's size and type, in the order of SpyField; its offset follows from the fields
// before it, so the record has no gap.
inline constexpr std::array<SpyFieldLayout, kSpyFieldCount> kSpyFields = [] {
  using T = SpyFieldType;
  std::array<SpyFieldLayout, kSpyFieldCount> f = {{
      {.size = 32, .type = T::kText},           // BBS name
      {.size = 32, .type = T::kText},           // empire name
      {.size = 2, .type = T::kInt16},           // morale in percent
      {.size = 4, .type = T::kInt32},           // regions
      {.size = 4, .type = T::kInt32},           // troopers
      {.size = 4, .type = T::kInt32},           // jets
      {.size = 4, .type = T::kInt32},           // missile bases
      {.size = 4, .type = T::kInt32},           // tanks
      {.size = 8, .type = T::kDouble},          // defense strength
      {.size = 8, .type = T::kDouble},          // attack strength
      {.size = 8, .type = T::kDouble},          // commanders required
      {.size = 8, .type = T::kDouble},          // carriers required
      {.size = 4, .type = T::kInt32},           // net worth
      {.size = 4, .type = T::kInt32},           // actual net worth
      {.size = 4, .type = T::kInt32},           // possible agents
      {.size = 4, .type = T::kInt32},           // max. attack points
      {.size = 4, .type = T::kInt32},           // min. attack points
      {.size = 8, .type = T::kTenThousandths},  // recommended attack points
      {.size = 8, .type = T::kTenThousandths},  // diff
  }};
  size_t at = 0;
  for (SpyFieldLayout& field : f) {
    field.offset = at;
    at += field.size;
  }
  return f;
}();

inline constexpr size_t kSpyRecordSize = kSpyFields[kSpyDiff].offset + kSpyFields[kSpyDiff].size;
static_assert(kSpyRecordSize == 154);
static_assert(kSpyFields[kSpyMorale].offset == 64 && kSpyFields[kSpyDefenseStrength].offset == 86 &&
              kSpyFields[kSpyNetWorth].offset == 118 &&
              kSpyFields[kSpyRecommendedAttackPoints].offset == 138);

// One record's values. The names are what the record holds: on reading, the whole field with
// its blank fill; on writing, the name to fit into the field.
struct SpyDatabaseRecord {
  std::string_view bbsName = {};
  std::string_view empireName = {};
  int32_t morale = 0;  // the record keeps the low 16 bits
  int32_t regions = 0;
  int32_t troopers = 0;
  int32_t jets = 0;
  int32_t missileBases = 0;
  int32_t tanks = 0;
  double defenseStrength = 0;
  double attackStrength = 0;
  double commandersRequired = 0;
  double carriersRequired = 0;
  int32_t netWorth = 0;
  int32_t actualNetWorth = 0;
  int32_t possibleAgents = 0;
  int32_t maxAttackPoints = 0;
  int32_t minAttackPoints = 0;
  int64_t recommendedAttackPoints = 0;  // ten-thousandths
  int64_t diff = 0;                     // ten-thousandths
};

// The kSpyRecordSize bytes of the record written at at; returns the end.
char* putSpyRecord(char* at, const SpyDatabaseRecord& record);
// The values of the kSpyRecordSize bytes at the start of bytes (the names views into them).
SpyDatabaseRecord readSpyDatabaseRecord(std::string_view bytes);

template <typename T>
uint64_t spyLoad(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The little-endian number of size bytes at p. The viewer reads millions of these: on a
// little-endian host the record's three sizes are loads of their width.
inline uint64_t spyUnsignedAt(const unsigned char* p, size_t size) {
  if constexpr (std::endian::native == std::endian::little) {
    if (size == 2) return spyLoad<uint16_t>(p);
    if (size == 4) return spyLoad<uint32_t>(p);
    if (size == 8) return spyLoad<uint64_t>(p);
  }
  uint64_t v = 0;
  for (size_t i = size; i-- > 0;) v = v << 8 | p[i];
  return v;
}

// One field of the record at the start of bytes, for readers that look at a field or two of
// many records: the integer of an integer or ten-thousandths field (sign-extended from its
// width), the double of a double field, the bytes of a text field.
inline int64_t spyIntegerField(std::string_view bytes, SpyField field) {
  const SpyFieldLayout& f = kSpyFields[field];
  const uint64_t v =
      spyUnsignedAt(reinterpret_cast<const unsigned char*>(bytes.data()) + f.offset, f.size);
  const unsigned shift = 64 - 8 * static_cast<unsigned>(f.size);
  return static_cast<int64_t>(v << shift) >> shift;
}
inline double spyDoubleField(std::string_view bytes, SpyField field) {
  return std::bit_cast<double>(spyUnsignedAt(
      reinterpret_cast<const unsigned char*>(bytes.data()) + kSpyFields[field].offset, 8));
}
inline std::string_view spyTextField(std::string_view bytes, SpyField field) {
  return bytes.substr(kSpyFields[field].offset, kSpyFields[field].size);
}

}  // namespace bulletins
