// Fuzz target: a score list of any contents and every lookup on it, checked against plain scans
// that follow the matching rules line by line.
#include <span>
#include <string>
#include <vector>

#include "tools/fuzz_fatal.h"
#include "tools/fuzz_input.h"
#include "zodoor/base/text.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/scorelist_internal.h"

namespace {

// Both ends are kept from one pass, so the same scan can check lookups that take the first match
// and lookups that take the last.
struct Matches {
  std::optional<scorelist::StandingsLine> first;
  std::optional<scorelist::StandingsLine> last;
};

// The first and last line that match; none when no line does.
template <typename Match>
Matches scan(const scorelist::ScoreList& list, Match match) {
  Matches found;
  for (std::string_view raw : list.lines) {
    const scorelist::StandingsLine line = scorelist::cutLine(raw);
    if (!match(line)) continue;
    if (!found.first) found.first = line;
    found.last = line;
  }
  return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  std::string_view name = in.piece();
  std::string_view planet = in.piece();
  // The door reads no score list past its limit, so none reaches the readers.
  if (in.rest().size() > scorelist::kMaxListBytes) return 0;
  scorelist::ScoreList list = scorelist::parseScoreList(in.rest());
  fuzz::require(list.firstEntry <= list.lines.size(), "first entry");

  const std::string folded = text::upper(text::trim(name));
  auto byFolded = scan(list, [&](const auto& l) { return text::upper(l.name) == folded; });
  auto found = scorelist::firstLineByName(list, name);
  fuzz::require(found.has_value() == byFolded.first.has_value(), "firstLineByName finds");
  if (found)
    fuzz::require(scorelist::valueField(*found) == byFolded.first->value,
                  "firstLineByName takes the first");

  if (auto leader = scorelist::findLeader(list)) {
    auto first = scan(list, [](const auto& l) { return l.rank == "  1"; }).first;
    fuzz::require(first && leader->name == first->name && leader->value == first->leaderValue,
                  "findLeader takes the first rank 1");
  }
  auto names = scorelist::entryNames(list);
  fuzz::require(names.size() == list.lines.size() - list.firstEntry, "entryNames");

  const std::string trimmedPlanet = text::trim(planet), trimmedName = text::trim(name);
  size_t onPlanet = 0;
  for (std::string_view raw : list.lines)
    onPlanet += scorelist::cutLine(raw).planet == trimmedPlanet;
  fuzz::require(scorelist::playersOfPlanet(list, planet).size() == onPlanet, "playersOfPlanet");

  // The values found for every player at once, the list read against itself in two texts cut
  // after a line end, are those of the lines with each line's planet and name, in file order.
  const scorelist::PlayerTable table = scorelist::playerTable(list);
  scorelist::PlayerValues own = scorelist::playerValues(table, 1);
  const std::string_view text = *list.text;
  const size_t lf = text.find('\n', text.size() / 2);
  const size_t cut = lf == std::string_view::npos ? text.size() : lf + 1;
  scorelist::addLines(own, table, 0, text.substr(0, cut));
  scorelist::addLines(own, table, 0, text.substr(cut));
  for (uint32_t i = 0; i < list.lines.size(); ++i) {
    const scorelist::StandingsLine l = scorelist::cutLine(list.lines[i]);
    std::vector<std::string_view> found;
    for (std::string_view raw : list.lines) {
      const scorelist::StandingsLine other = scorelist::cutLine(raw);
      if (other.planet == l.planet && other.name == l.name) found.push_back(other.value);
    }
    size_t k = 0;
    for (std::string_view value : own.of(table.playerOfLine[i], 0))
      fuzz::require(k < found.size() && value == found[k++], "playerValues");
    fuzz::require(k == found.size(), "playerValues finds them all");
  }

  fuzz::allowingFatal([&] {
    auto exact = scan(list, [&](const auto& l) { return l.name == trimmedName; });
    scorelist::NetWorths worths;
    scorelist::addNetWorthLines(worths, text.substr(0, cut));
    scorelist::addNetWorthLines(worths, text.substr(cut));
    const scorelist::NetWorths::Entry* worth = nullptr;
    scorelist::findNetWorths(worths, std::span(&name, 1), std::span(&worth, 1));
    fuzz::require((worth != nullptr) == exact.last.has_value(), "findNetWorths finds");
    if (worth)
      fuzz::require(scorelist::netWorthOf(*worth) == scorelist::valueNumber(exact.last->value),
                    "findNetWorths takes the last");
  });
  fuzz::allowingFatal([&] {
    int32_t last = scorelist::lastNumberByName(list, name);
    fuzz::require(last == (byFolded.last ? scorelist::valueNumber(byFolded.last->value) : 0),
                  "lastNumberByName takes the last");
  });
  for (std::string_view raw : list.lines)
    fuzz::allowingFatal([&] { scorelist::valueNumber(scorelist::valueField(raw)); });
  return 0;
}
