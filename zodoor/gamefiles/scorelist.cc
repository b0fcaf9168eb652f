// The game's ranked score lists: fixed columns, the heading rule and the named lookups.
#include "zodoor/gamefiles/scorelist.h"

#include "zodoor/base/dosfile.h"
#include "zodoor/base/fatal.h"
#include "zodoor/base/text.h"

namespace scorelist {

namespace {

// The characters at columns [first, first + width) of line (fewer where it is shorter).
std::string_view columns(std::string_view line, size_t first,
                         size_t width = std::string_view::npos) {
  size_t start = first - 1;
  if (start >= line.size()) return {};
  return line.substr(start, width);
}

// The view without blanks at either end.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

StandingsLine cutLine(std::string_view line) {
  StandingsLine out;
  out.rank = columns(line, 2, 3);
  out.name = trimmed(columns(line, 7, 30));
  out.value = trimmed(columns(line, 38, 10));
  out.leaderValue = trimmed(columns(line, 38, 9));
  out.planet = trimmed(columns(line, 52));
  return out;
}

// Groups every line of the list by the key that keyOf gives it.
template <class Groups, class KeyOf>
const Groups& grouped(std::optional<Groups>& index, const ScoreList& list, KeyOf keyOf) {
  if (index) return *index;
  Groups& groups = index.emplace();
  groups.groupOf.reserve(list.lines.size());
  std::vector<uint32_t> groupOfLine(list.lines.size());
  std::vector<uint32_t> counts;
  for (uint32_t i = 0; i < list.lines.size(); ++i) {
    auto [entry, added] = groups.groupOf.try_emplace(keyOf(list.lines[i]),
                                                     static_cast<uint32_t>(counts.size()));
    if (added) counts.push_back(0);
    ++counts[entry->second];
    groupOfLine[i] = entry->second;
  }
  groups.starts.assign(counts.size() + 1, 0);
  for (size_t g = 0; g < counts.size(); ++g) groups.starts[g + 1] = groups.starts[g] + counts[g];
  std::vector<uint32_t> filled(groups.starts.begin(), groups.starts.end() - 1);
  groups.numbers.resize(list.lines.size());
  for (uint32_t i = 0; i < list.lines.size(); ++i) groups.numbers[filled[groupOfLine[i]]++] = i;
  return groups;
}

// The lines of the group under key, or none.
template <class Groups, class Key>
Selection groupLines(const ScoreList& list, const Groups& groups, const Key& key) {
  auto found = groups.groupOf.find(key);
  if (found == groups.groupOf.end()) return {&list, nullptr, nullptr};
  const uint32_t* numbers = groups.numbers.data();
  return {&list, numbers + groups.starts[found->second],
          numbers + groups.starts[found->second + 1]};
}

const auto& foldedNameIndex(const ScoreList& list) {
  auto& index = list.indexes->byFoldedName;
  if (!index) {
    index.emplace();
    for (uint32_t i = 0; i < list.lines.size(); ++i) {
      auto [entry, added] = index->try_emplace(text::upper(list.lines[i].name), i, i);
      if (!added) entry->second.second = i;
    }
  }
  return *index;
}

const auto& lastByNameIndex(const ScoreList& list) {
  auto& index = list.indexes->lastByName;
  if (!index) {
    index.emplace();
    for (uint32_t i = 0; i < list.lines.size(); ++i) (*index)[list.lines[i].name] = i;
  }
  return *index;
}

// The list over text that it keeps.
ScoreList parseKeptText(std::shared_ptr<const std::string> copy) {
  ScoreList list;
  const std::vector<std::string_view> lines = dos::lineViews(*copy);
  list.lines.reserve(lines.size());
  list.firstEntry = lines.size();
  for (std::string_view line : lines) {
    if (list.firstEntry == lines.size() && line.find('-') != std::string_view::npos)
      list.firstEntry = list.lines.size() + 1;
    list.lines.push_back(cutLine(line));
  }
  list.text = std::move(copy);
  return list;
}

}  // namespace

ScoreList parseScoreList(std::string_view text) {
  return parseKeptText(std::make_shared<const std::string>(text));
}

std::string listPath(std::string_view gameDir, std::string_view fileName) {
  return dos::joinPath(gameDir, fileName);
}

bool listExists(std::string_view gameDir, std::string_view fileName) {
  return dos::exists(listPath(gameDir, fileName));
}

std::optional<ScoreList> readList(std::string_view gameDir, std::string_view fileName) {
  std::string path = listPath(gameDir, fileName);
  if (!dos::exists(path)) return std::nullopt;
  // The file's text is kept as read, not copied: a huge list is held once.
  return parseKeptText(std::make_shared<const std::string>(dos::readFileOrFail(path)));
}

std::optional<Leader> findLeader(const ScoreList& list) {
  for (const StandingsLine& line : list.lines)
    if (line.rank == "  1") return Leader{std::string(line.name), std::string(line.leaderValue)};
  return std::nullopt;
}

std::optional<std::string> findByName(const ScoreList& list, std::string_view name) {
  const auto& index = foldedNameIndex(list);
  auto found = index.find(text::upper(trimmed(name)));
  if (found == index.end()) return std::nullopt;
  return std::string(list.lines[found->second.first].value);
}

std::vector<std::string> entryNames(const ScoreList& list) {
  std::vector<std::string> names;
  for (size_t i = list.firstEntry; i < list.lines.size(); ++i)
    names.emplace_back(list.lines[i].name);
  return names;
}

Selection playersOfPlanet(const ScoreList& list, std::string_view planet) {
  const auto& groups = grouped(list.indexes->byPlanet, list,
                               [](const StandingsLine& line) { return line.planet; });
  return groupLines(list, groups, trimmed(planet));
}

Selection findPlayer(const ScoreList& list, std::string_view planet, std::string_view empire) {
  const auto& groups = grouped(list.indexes->byPlanetAndName, list, [](const StandingsLine& line) {
    return std::pair<std::string_view, std::string_view>(line.planet, line.name);
  });
  return groupLines(list, groups, std::pair(trimmed(planet), trimmed(empire)));
}

int32_t valueNumber(std::string_view value) {
  std::optional<int32_t> number = text::roundToInt32(text::numericPrefix(value));
  if (!number) fatal::fail(fatal::kOverflow);
  return *number;
}

std::optional<int32_t> empireNetWorth(const ScoreList& plyWorth, std::string_view empire) {
  const auto& index = lastByNameIndex(plyWorth);
  auto found = index.find(trimmed(empire));
  if (found == index.end()) return std::nullopt;
  return valueNumber(plyWorth.lines[found->second].value);
}

int32_t lastNumberByName(const ScoreList& list, std::string_view name) {
  const auto& index = foldedNameIndex(list);
  auto found = index.find(text::upper(trimmed(name)));
  if (found == index.end()) return 0;
  return valueNumber(list.lines[found->second.second].value);
}

}  // namespace scorelist
