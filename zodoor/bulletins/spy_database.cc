// The SPYDATA.DAT record read and written field by field through the one layout table.
#include "zodoor/bulletins/spy_database.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

namespace bulletins {

namespace {

// Each field of the record paired with its member, the one place where the two meet; the
// reader and the writer both go through it.
template <typename Record, typename Visit>
void forEachField(Record& r, Visit visit) {
  visit(kSpyBbsName, r.bbsName);
  visit(kSpyEmpireName, r.empireName);
  visit(kSpyMorale, r.morale);
  visit(kSpyRegions, r.regions);
  visit(kSpyTroopers, r.troopers);
  visit(kSpyJets, r.jets);
  visit(kSpyMissileBases, r.missileBases);
  visit(kSpyTanks, r.tanks);
  visit(kSpyDefenseStrength, r.defenseStrength);
  visit(kSpyAttackStrength, r.attackStrength);
  visit(kSpyCommandersRequired, r.commandersRequired);
  visit(kSpyCarriersRequired, r.carriersRequired);
  visit(kSpyNetWorth, r.netWorth);
  visit(kSpyActualNetWorth, r.actualNetWorth);
  visit(kSpyPossibleAgents, r.possibleAgents);
  visit(kSpyMaxAttackPoints, r.maxAttackPoints);
  visit(kSpyMinAttackPoints, r.minAttackPoints);
  visit(kSpyRecommendedAttackPoints, r.recommendedAttackPoints);
  visit(kSpyDiff, r.diff);
}

uint64_t unsignedAt(const unsigned char* p, size_t size) {
  uint64_t v = 0;
  for (size_t i = size; i-- > 0;) v = v << 8 | p[i];
  return v;
}

void putUnsigned(char* at, uint64_t v, size_t size) {
  for (size_t i = 0; i < size; ++i, v >>= 8) at[i] = static_cast<char>(v & 0xFF);
}

}  // namespace

int64_t spyIntegerField(std::string_view bytes, SpyField field) {
  const SpyFieldLayout& f = kSpyFields[field];
  const uint64_t v =
      unsignedAt(reinterpret_cast<const unsigned char*>(bytes.data()) + f.offset, f.size);
  // Sign-extended from the field's width.
  const unsigned shift = 64 - 8 * static_cast<unsigned>(f.size);
  return static_cast<int64_t>(v << shift) >> shift;
}

double spyDoubleField(std::string_view bytes, SpyField field) {
  const SpyFieldLayout& f = kSpyFields[field];
  return std::bit_cast<double>(
      unsignedAt(reinterpret_cast<const unsigned char*>(bytes.data()) + f.offset, 8));
}

std::string_view spyTextField(std::string_view bytes, SpyField field) {
  return bytes.substr(kSpyFields[field].offset, kSpyFields[field].size);
}

char* putSpyRecord(char* at, const SpyDatabaseRecord& record) {
  forEachField(record, [at](SpyField field, const auto& value) {
    const SpyFieldLayout& f = kSpyFields[field];
    char* to = at + f.offset;
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, std::string_view>) {
      const std::string_view name = value.substr(0, f.size);
      // Not memcpy: an empty name may have no bytes at all (a null pointer).
      std::copy(name.begin(), name.end(), to);
      std::memset(to + name.size(), ' ', f.size - name.size());
    } else if constexpr (std::is_same_v<V, double>) {
      putUnsigned(to, std::bit_cast<uint64_t>(value), f.size);
    } else {
      putUnsigned(to, static_cast<uint64_t>(int64_t{value}), f.size);
    }
  });
  return at + kSpyRecordSize;
}

SpyDatabaseRecord readSpyDatabaseRecord(std::string_view bytes) {
  SpyDatabaseRecord record;
  forEachField(record, [bytes](SpyField field, auto& value) {
    using V = std::decay_t<decltype(value)>;
    if constexpr (std::is_same_v<V, std::string_view>) {
      value = spyTextField(bytes, field);
    } else if constexpr (std::is_same_v<V, double>) {
      value = spyDoubleField(bytes, field);
    } else {
      value = static_cast<V>(spyIntegerField(bytes, field));
    }
  });
  return record;
}

}  // namespace bulletins
