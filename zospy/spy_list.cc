// Reading SPYDATA.DAT files into one list, and telling their records from other bytes.
#include "zospy/spy_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/game_text.h"
#include "zodoor/gamefiles/forces.h"
#include "zospy/fields.h"

namespace zospy {

using namespace bulletins;

namespace {

// A SPYDATA.DAT of the largest league is some hundreds of kilobytes; one past this is none.
constexpr size_t kMaxSpyFileBytes = 64 << 20;

// A double of the record that the generator works out from the record's counts.
struct WorkedOut {
  SpyField field;
  std::string_view name;
  std::string_view rule;
  double (*from)(const forces::Forces&);
};

constexpr WorkedOut kWorkedOut[] = {
    {kSpyDefenseStrength, "defense strength", "troopers + 2 x missile bases + 4 x tanks",
     forces::defenseStrength},
    {kSpyAttackStrength, "attack strength", "troopers + 2 x jets + 4 x tanks",
     forces::attackStrength},
    {kSpyCommandersRequired, "commanders required", "troopers / 50",
     [](const forces::Forces& f) { return f.troopers / 50; }},
    {kSpyCarriersRequired, "carriers required", "jets / 100",
     [](const forces::Forces& f) { return f.jets / 100; }},
};

// The diff of an estimate without a positive actual net worth.
constexpr int64_t kNoDiff = 9999 * int64_t{10000};

}  // namespace

namespace {

// Whether every worked-out double is what the counts give, each compared in code of its own
// (so that its field is one load and its rule a direct call): millions of records come here.
template <size_t... I>
bool asWorkedOut(std::string_view record, const forces::Forces& counts, std::index_sequence<I...>) {
  return ((spyDoubleField(record, kWorkedOut[I].field) == kWorkedOut[I].from(counts)) & ...);
}

}  // namespace

std::optional<std::string> implausibility(std::string_view record) {
  const auto count = [record](SpyField field) {
    return static_cast<double>(spyIntegerField(record, field));
  };
  const forces::Forces counts = {.troopers = count(kSpyTroopers),
                                 .jets = count(kSpyJets),
                                 .missileBases = count(kSpyMissileBases),
                                 .tanks = count(kSpyTanks)};
  const bool diffPlausible = spyIntegerField(record, kSpyActualNetWorth) > 0 ||
                             spyIntegerField(record, kSpyDiff) == kNoDiff;
  if (diffPlausible &&
      asWorkedOut(record, counts, std::make_index_sequence<std::size(kWorkedOut)>()))
    return std::nullopt;
  for (const WorkedOut& w : kWorkedOut) {
    const double value = spyDoubleField(record, w.field);
    if (value == w.from(counts)) continue;
    if (std::isnan(value)) return "its " + std::string(w.name) + " is not a number";
    if (std::isinf(value)) return "its " + std::string(w.name) + " is infinite";
    return "its " + std::string(w.name) + " is not " + std::string(w.rule);
  }
  return "its diff is not 9999 for an actual net worth of 0 or less";
}

void addPiece(Contents& c, std::string_view piece) {
  const size_t records = piece.size() / kSpyRecordSize;
  for (size_t i = 0; i < records && !c.implausible; ++i) {
    if (std::optional<std::string> why = implausibility(piece.substr(i * kSpyRecordSize)))
      c.implausible = Implausible{.record = c.records + i + 1, .why = std::move(*why)};
  }
  c.records += records;
  c.leftOver = piece.size() % kSpyRecordSize;
}

Contents contentsOf(std::string_view bytes) {
  Contents c;
  addPiece(c, bytes);
  return c;
}

std::optional<Contents> checkFile(const std::string& path) {
  Contents c;
  if (!dos::forEachPiece(path, kPieceSize, [&c](std::string_view piece) {
        addPiece(c, piece);
        return !c.implausible;
      }))
    return std::nullopt;
  return c;
}

size_t fileOf(const SpyList& list, size_t i) {
  return static_cast<size_t>(std::upper_bound(list.fileStarts.begin(), list.fileStarts.end(), i) -
                             list.fileStarts.begin() - 1);
}

std::optional<Contents> appendFile(SpyList& list, const std::string& path) {
  std::optional<std::string> bytes = dos::readFile(path, kMaxSpyFileBytes);
  if (!bytes) return std::nullopt;
  const Contents c = contentsOf(*bytes);
  const size_t start = list.bytes.size();
  if (!c.implausible) {
    bytes->resize(c.records * kSpyRecordSize);
    // The first file becomes the list itself, so that a large one is held once.
    if (start == 0) {
      list.bytes = std::move(*bytes);
    } else {
      list.bytes += *bytes;
    }
  }
  list.files.push_back(path);
  list.fileStarts.push_back(start / kSpyRecordSize);
  return c;
}

std::vector<bool> bbsNamesInSeveralFiles(const SpyList& list) {
  // The first file of each name, or kSeveral once a second file has it.
  constexpr size_t kSeveral = SIZE_MAX;
  std::unordered_map<std::string_view, size_t> fileOfName;
  for (size_t i = 0, file = 0; i < list.count(); ++i) {
    while (file + 1 < list.fileStarts.size() && list.fileStarts[file + 1] <= i) ++file;
    auto [at, added] = fileOfName.try_emplace(trimmedName(list.record(i), kSpyBbsName), file);
    if (!added && at->second != file) at->second = kSeveral;
  }
  std::vector<bool> several(list.count());
  for (size_t i = 0; i < list.count(); ++i)
    several[i] = fileOfName[trimmedName(list.record(i), kSpyBbsName)] == kSeveral;
  return several;
}

std::string bbsColumnText(const SpyList& list, const std::vector<bool>& several, size_t i) {
  return shownText(list.record(i), kSpyBbsName) + fileTag(list, several, i);
}

std::string fileTag(const SpyList& list, const std::vector<bool>& several, size_t i) {
  if (!several[i]) return "";
  const std::string& path = list.files[fileOf(list, i)];
  const size_t slash = path.find_last_of("/\\");
  return " [" +
         gametext::shownNulAsQuestionMark(slash == std::string::npos ? path
                                                                     : path.substr(slash + 1)) +
         "]";
}

}  // namespace zospy
