// Planet and empire look-ups: the lists read in order, figures centred in the column, the report offer.
#include "zodoor/door/stats_lookup.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/game_text.h"
#include "zodoor/base/text.h"
#include "zodoor/console/display.h"
#include "zodoor/console/input.h"
#include "zodoor/door/prompts.h"
#include "zodoor/door/report_files.h"
#include "zodoor/door/visit_settings.h"
#include "zodoor/gamefiles/scorelist.h"

namespace stats {

using door::Colour;

namespace {

const std::string kNotFoundMark(25, '*');
const std::string kPlaceholder(36, '*');
// A column holds this many characters; longer names are cut to stay inside it.
constexpr size_t kColumnWidth = 27;

struct Column {
  int centre, markStart, promptStart, eraseStart;
};
constexpr Column kLeft{16, 4, 6, 5};
constexpr Column kRight{66, 53, 56, 55};

// One list of a look-up: its file, and the row and colour of its figure.
struct ListRow {
  std::string_view file;
  int row;
  Colour colour;
};

// In reading order; the figure texts come back in this order too.
constexpr std::array<ListRow, 6> kPlanetLists{{
    {scorelist::kBbsScore, 7, Colour::Magenta},
    {scorelist::kBbsReg, 5, Colour::Green},
    {scorelist::kBbsWorth, 6, Colour::Cyan},
    {scorelist::kRegPlay, 10, Colour::LightMagenta},
    {scorelist::kWorthPly, 8, Colour::LightGrey},
    {scorelist::kScorePly, 9, Colour::Red},
}};
constexpr std::array<ListRow, 5> kPlayerLists{{
    {scorelist::kPlyScore, 9, Colour::Red},
    {scorelist::kPlyReg, 5, Colour::Green},
    {scorelist::kPlyWorth, 8, Colour::LightGrey},
    {scorelist::kScoreReg, 7, Colour::Magenta},
    {scorelist::kWorthReg, 6, Colour::Cyan},
}};

// What one look-up found: a figure per list, and the empire's planet.
struct Found {
  std::vector<std::string> figures;
  std::string planet;
  bool anywhere = false;
  bool failed = false;  // a list could not be read: the look-up ends here
};

void WriteCentred(std::string_view text, int row, Colour colour, const Column& column) {
  std::string_view shown = text.substr(0, kColumnWidth);
  door::DisplayText({.text = shown,
                     .row = row,
                     .column = centredColumn(column.centre, static_cast<int>(shown.size())),
                     .foreground = colour});
}

// The first line whose name, blanks removed and capitalised, is key; nullptr when none is.
const scorelist::StandingsLine* FirstMatch(const scorelist::ScoreList& list,
                                           const std::string& key) {
  for (const scorelist::StandingsLine& line : list.lines) {
    if (text::upper(line.name) == key) return &line;
  }
  return nullptr;
}

// Reads each list in order and writes what it finds into the column.
template <size_t N>
Found LookUp(std::string_view name, const std::array<ListRow, N>& lists, const Column& column,
             bool empire) {
  const std::string& gameDir = visit::settings().gameDir;
  const std::string key = text::upper(text::trim(name));
  Found found;
  bool nameShown = false;
  for (const ListRow& list : lists) {
    const scorelist::StandingsLine* line = nullptr;
    std::optional<scorelist::ScoreList> parsed;
    if (scorelist::listExists(gameDir, list.file)) {
      std::optional<std::string> bytes = dos::readFile(scorelist::listPath(gameDir, list.file));
      if (!bytes) {
        found.failed = true;
        return found;
      }
      parsed = scorelist::parseScoreList(*bytes);
      line = FirstMatch(*parsed, key);
    }
    if (!line) {
      door::DisplayText({.text = kNotFoundMark,
                         .row = list.row,
                         .column = column.markStart,
                         .foreground = Colour::Red});
      found.figures.push_back(kPlaceholder);
      continue;
    }
    // The screen and the report get the same text.
    found.figures.push_back(gametext::shownNulAsQuestionMark(line->value));
    WriteCentred(found.figures.back(), list.row, list.colour, column);
    found.anywhere = true;
    if (!nameShown) {
      if (empire) {
        found.planet = gametext::shownNulAsQuestionMark(line->planet);
        WriteCentred(found.planet, 10, Colour::LightMagenta, column);
      }
      WriteCentred(gametext::shownNulAsQuestionMark(line->name), 4, Colour::Yellow, column);
      nameShown = true;
    }
  }
  return found;
}

// The report offer on row 12; true when the caller answered Y.
bool WantsReport(const Column& column) {
  const std::string answer = prompts::menuKey("%{Add to Report?{ (y/N) ", 12, column.promptStart);
  door::ClearField({.row = 12, .column = column.eraseStart, .width = 22});
  return answer == "Y";
}

void ReportNotFound() {
  door::DisplayText(
      {.text = "!!Empire not found!!", .row = 13, .column = 30, .foreground = Colour::LightRed});
  door::Delay(2);
  door::ClearField({.row = 13, .column = 28, .width = 45});
}

const Column& ColumnOf(Side side) { return side == Side::Left ? kLeft : kRight; }

bool NothingTyped(std::string_view name) {
  return name.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

int centredColumn(int centre, int length) {
  return static_cast<int>(std::nearbyint(centre - length / 2.0));
}

void PlanetStats(std::string_view name, Side side) {
  if (NothingTyped(name)) return;
  const Column& column = ColumnOf(side);
  Found found = LookUp(name, kPlanetLists, column, false);
  if (found.failed) return;
  if (scorelist::listExists(visit::settings().gameDir, kPlanetLists.back().file) &&
      WantsReport(column)) {
    const std::vector<std::string>& f = found.figures;
    // Report order: regions, net worth, score, net worth, score and regions per player.
    if (!report::appendPlanetBlock(text::upper(name), {f[1], f[2], f[0], f[4], f[5], f[3]})) {
      return;
    }
  }
  if (!found.anywhere) ReportNotFound();
}

void PlayerStats(std::string_view name, Side side) {
  door::FlushInput();
  if (NothingTyped(name)) return;
  const Column& column = ColumnOf(side);
  Found found = LookUp(name, kPlayerLists, column, true);
  if (found.failed) return;
  if (scorelist::listExists(visit::settings().gameDir, kPlayerLists.back().file) &&
      WantsReport(column)) {
    const std::vector<std::string>& f = found.figures;
    // Report order: regions owned, net worth and score per region, net worth, score.
    if (!report::appendPlayerBlock(text::upper(name), found.planet,
                                   {f[1], f[4], f[3], f[2], f[0]})) {
      return;
    }
  }
  if (!found.anywhere) ReportNotFound();
}

}  // namespace stats
