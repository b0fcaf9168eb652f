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

void putUnsigned(char* at, uint64_t v, size_t size) {
  for (size_t i = 0; i < size; ++i, v >>= 8) at[i] = static_cast<char>(v & 0xFF);
}

}  // namespace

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
