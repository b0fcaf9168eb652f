// The game's ranked score lists: fixed columns, the heading rule and the named lookups.
#include "zodoor/gamefiles/scorelist.h"

#include "zodoor/dosfile.h"
#include "zodoor/fatal.h"
#include "zodoor/text.h"

namespace scorelist {

namespace {

// The characters at columns [first, first + width) of line (fewer where it is shorter).
std::string_view columns(std::string_view line, size_t first, size_t width = std::string_view::npos) {
  size_t start = first - 1;
  if (start >= line.size()) return {};
  return line.substr(start, width);
}

// The view without blanks at either end.
std::string_view trimmed(std::string_view s) {
  size_t begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  return s.substr(begin, s.find_last_not_of(' ') - begin + 1);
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

const auto& planetIndex(const ScoreList& list) {
  auto& index = list.indexes->byPlanet;
  if (!index) {
    index.emplace();
    for (uint32_t i = 0; i < list.lines.size(); ++i) (*index)[list.lines[i].planet].push_back(i);
  }
  return *index;
}

const auto& planetAndNameIndex(const ScoreList& list) {
  auto& index = list.indexes->byPlanetAndName;
  if (!index) {
    index.emplace();
    for (uint32_t i = 0; i < list.lines.size(); ++i) {
      const StandingsLine& line = list.lines[i];
      (*index)[{line.planet, line.name}].push_back(i);
    }
  }
  return *index;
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

std::vector<const StandingsLine*> linesAt(const ScoreList& list,
                                          const std::vector<uint32_t>& numbers) {
  std::vector<const StandingsLine*> out;
  out.reserve(numbers.size());
  for (uint32_t i : numbers) out.push_back(&list.lines[i]);
  return out;
}

}  // namespace

ScoreList parseScoreList(std::string_view text) {
  ScoreList list;
  auto rawLines = std::make_shared<std::vector<std::string>>(dos::splitLines(text));
  list.lines.reserve(rawLines->size());
  list.firstEntry = rawLines->size();
  for (const std::string& line : *rawLines) {
    if (list.firstEntry == rawLines->size() && line.find('-') != std::string::npos)
      list.firstEntry = list.lines.size() + 1;
    list.lines.push_back(cutLine(line));
  }
  list.rawLines = std::move(rawLines);
  return list;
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
  return parseScoreList(dos::readFileOrFail(path));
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
  for (size_t i = list.firstEntry; i < list.lines.size(); ++i) names.emplace_back(list.lines[i].name);
  return names;
}

std::vector<const StandingsLine*> playersOfPlanet(const ScoreList& list, std::string_view planet) {
  const auto& index = planetIndex(list);
  auto found = index.find(trimmed(planet));
  if (found == index.end()) return {};
  return linesAt(list, found->second);
}

std::vector<const StandingsLine*> findPlayer(const ScoreList& list, std::string_view planet,
                                             std::string_view empire) {
  const auto& index = planetAndNameIndex(list);
  auto found = index.find({trimmed(planet), trimmed(empire)});
  if (found == index.end()) return {};
  return linesAt(list, found->second);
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
