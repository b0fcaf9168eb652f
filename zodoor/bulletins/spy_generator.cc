// SPYDATA: every spy report held turned into SPYDATA.ANS, SPYDATA.ASC and SPYDATA.DAT records.
#include "zodoor/bulletins/spy_generator.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "zodoor/base/ansi.h"
#include "zodoor/base/box_chars.h"
#include "zodoor/base/config.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/line_template.h"
#include "zodoor/bulletins/output_file.h"
#include "zodoor/bulletins/rebuild_lock.h"
#include "zodoor/bulletins/spy_database.h"
#include "zodoor/bulletins/spy_estimate.h"
#include "zodoor/gamefiles/forces.h"
#include "zodoor/gamefiles/gamedata.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"

namespace bulletins {

namespace {

using planetfile::kPlanets;
// The console is cleared and the banner drawn again after this many entries.
constexpr int kEntriesPerPage = 20;
constexpr std::string_view kBanner = "Scanning Spy Database.  Please Wait...";
constexpr size_t kNameColumn = 42;

// Colours of the console lines.
constexpr int kGrey = 7, kDarkGrey = 8, kLightRed = 12, kLightMagenta = 13, kYellow = 14;

// 5 thin, 15 double and 58 thin horizontal box lines.
const std::string kRule = std::string(5, static_cast<char>(boxchar::kLightH)) +
                          std::string(15, static_cast<char>(boxchar::kDoubleH)) +
                          std::string(58, static_cast<char>(boxchar::kLightH));

// Everything one entry of the three files shows.
struct SpyEntry {
  std::string_view bbsName;     // held by the scan's inputs
  std::string_view empireName;  // held by the scan
  char letter = 'A';
  spyfile::SpyRecord report;
  int32_t netWorth = 0;
  SpyEstimate estimate;
  double defenseStrength = 0;
  double attackStrength = 0;
  double commandersRequired = 0;  // T / 50 unrounded
  double carriersRequired = 0;    // J / 100 unrounded
};

// The inputs of the scan, each read once.
struct SpyInputs {
  gamedata::GameData data;
  config::UnitValues units;
  std::string spyFile;
  std::string planetFile;
  // BBS name of each planet number: the last node record whose number line has that value.
  std::array<std::optional<std::string>, kPlanets + 1> bbsNames;
  scorelist::NetWorths netWorths;
};

// What an entry shows beside its fixed texts, each figure as its number text.
enum Figure {
  kBbsName,
  kPlayerName,
  kLetter,
  kRegions,
  kTroopers,
  kMorale,
  kJets,
  kMissileBases,
  kTanks,
  kDefense,
  kAttack,
  kCommanders,
  kCarriers,
  kNetWorth,
  kActual,
  kAgents,
  kMaxPoints,
  kMinPoints,
  kRecommended,
  kDiff,
  kFigureCount
};

// The colours of an entry's texts; the colour bulletin writes each as its sequence, the plain
// bulletin leaves them out.
using ansi::Colour;

// One item of an entry line: a colour, a fixed text, a figure, or a labelled figure (the label
// in grey, the figure in yellow).
struct Item {
  enum class Kind { kColour, kText, kFigure, kLabelled } kind;
  std::string_view text = {};
  Colour colour = Colour::LightGrey;
  Figure figure = kBbsName;
  size_t width = 0;  // of a figure fitted into columns
};
constexpr Item C(Colour c) { return {.kind = Item::Kind::kColour, .colour = c}; }
constexpr Item T(std::string_view text) { return {.kind = Item::Kind::kText, .text = text}; }
constexpr Item F(Figure f, size_t width = 0) {
  return {.kind = Item::Kind::kFigure, .figure = f, .width = width};
}
constexpr Item L(std::string_view label, Figure f) {
  return {.kind = Item::Kind::kLabelled, .text = label, .figure = f};
}

// The 21 lines of an entry, each ended CR LF.
const std::initializer_list<Item> kEntryLines[] = {
    {C(Colour::DarkGrey), T(kRule)},
    {C(Colour::LightBlue), T("BBS Name: "), C(Colour::White), F(kBbsName)},
    {C(Colour::LightMagenta), T("Player Name: "), C(Colour::White), F(kPlayerName, kNameColumn),
     C(Colour::LightMagenta), T("Player Letter: "), C(Colour::White), F(kLetter)},
    {C(Colour::DarkGrey), T(kRule)},
    {L("Regions:", kRegions)},
    {L("[Troopers=", kTroopers), C(Colour::LightGrey), T("]    [Morale="), C(Colour::Yellow),
     F(kMorale), T("%"), C(Colour::LightGrey), T("]")},
    {T("[Jets="), C(Colour::Yellow), F(kJets), C(Colour::LightGrey), T("]  [MissleBases="),
     C(Colour::Yellow), F(kMissileBases), C(Colour::LightGrey), T("]  [Tanks="), C(Colour::Yellow),
     F(kTanks), C(Colour::LightGrey), T("]")},
    {L("Defense Strength:", kDefense)},
    {L("Attack Strength:", kAttack)},
    {L("Commanders Required:", kCommanders)},
    {L("Carriers Required:", kCarriers)},
    {C(Colour::LightGrey)},
    {L("Net Worth:", kNetWorth)},
    {L("Actual Net Worth:", kActual)},
    {L("Possible Agents:", kAgents)},
    {L("Max. Attack Points to Send:", kMaxPoints)},
    {L("Min. Attack Points to Send:", kMinPoints)},
    {L("Recommended Attack Points:", kRecommended)},
    {L("Diff =[", kDiff), C(Colour::LightGrey), T("]")},
    {C(Colour::White)},
    {C(Colour::White)},
};

// An entry of one bulletin made ready to write, the plain entry being the colour entry without
// its colour sequences.
LineTemplate entryTemplate(Form form) {
  std::vector<Piece> pieces;
  for (const std::initializer_list<Item>& line : kEntryLines) {
    for (const Item& item : line) {
      switch (item.kind) {
        case Item::Kind::kColour:
          pieces.push_back(setColour(item.colour));
          break;
        case Item::Kind::kText:
          pieces.push_back(text(item.text));
          break;
        case Item::Kind::kLabelled:
          pieces.push_back(setColour(Colour::LightGrey));
          pieces.push_back(text(item.text));
          pieces.push_back(setColour(Colour::Yellow));
          pieces.push_back(value(item.figure));
          break;
        case Item::Kind::kFigure:
          pieces.push_back(item.width == 0 ? value(item.figure) : leftIn(item.figure, item.width));
          break;
      }
    }
    pieces.push_back(text("\r\n"));
  }
  return lineTemplate(pieces, form);
}

// The texts of an entry's figures; the names as they are, the rest held one after another in
// held, with kPadding bytes more to read past the last.
struct EntryTexts {
  std::array<std::string_view, kFigureCount> figures;
  std::string held;
};

void fillTexts(EntryTexts& t, const SpyEntry& e) {
  const spyfile::SpyRecord& r = e.report;
  const SpyEstimate& x = e.estimate;
  t.held.resize(e.bbsName.size() + 1 + kFigureCount * text::kNumberTextMax + kPadding);
  char* at = t.held.data();
  t.figures[kBbsName] = std::string_view(at, e.bbsName.size());
  at = put(at, e.bbsName);
  t.figures[kPlayerName] = e.empireName;
  t.figures[kLetter] = std::string_view(at, 1);
  *at++ = e.letter;
  const auto set = [&](Figure figure, auto value) {
    char* start = at;
    at = text::putNumberText(at, value);
    t.figures[figure] = std::string_view(start, static_cast<size_t>(at - start));
  };
  for (auto [figure, value] : {std::pair{kRegions, r.regions},
                               {kTroopers, r.troopers},
                               {kMorale, r.morale},
                               {kJets, r.jets},
                               {kMissileBases, r.missileBases},
                               {kTanks, r.tanks},
                               {kNetWorth, e.netWorth},
                               {kActual, x.actualNetWorth},
                               {kAgents, x.possibleAgents},
                               {kMaxPoints, x.maxAttackPoints},
                               {kMinPoints, x.minAttackPoints}})
    set(figure, int64_t{value});
  for (auto [figure, value] : {std::pair{kDefense, e.defenseStrength},
                               {kAttack, e.attackStrength},
                               {kCommanders, e.commandersRequired},
                               {kCarriers, e.carriersRequired}})
    set(figure, value);
  set(kRecommended, x.recommendedAttackPoints);
  set(kDiff, x.diff);
}

// Appends one entry of a bulletin.
void appendBulletinEntry(OutputFile& out, const LineTemplate& entry, const EntryTexts& t) {
  writeLines<Values::kPadded>(out, entry, t.figures.data());
}

// The record of the database.
void appendDatabaseRecord(OutputFile& out, const SpyEntry& e) {
  const spyfile::SpyRecord& r = e.report;
  const SpyEstimate& x = e.estimate;
  added(out, putSpyRecord(room(out, kSpyRecordSize),
                          {.bbsName = e.bbsName,
                           .empireName = e.empireName,
                           .morale = r.morale,
                           .regions = r.regions,
                           .troopers = r.troopers,
                           .jets = r.jets,
                           .missileBases = r.missileBases,
                           .tanks = r.tanks,
                           .defenseStrength = e.defenseStrength,
                           .attackStrength = e.attackStrength,
                           .commandersRequired = e.commandersRequired,
                           .carriersRequired = e.carriersRequired,
                           .netWorth = e.netWorth,
                           .actualNetWorth = x.actualNetWorth,
                           .possibleAgents = x.possibleAgents,
                           .maxAttackPoints = x.maxAttackPoints,
                           .minAttackPoints = x.minAttackPoints,
                           .recommendedAttackPoints = x.recommendedAttackPoints.units,
                           .diff = x.diff.units}));
}

// A cleared console with the banner on row 1.
void drawBanner(const Progress& progress) {
  progress.clear();
  progress.color(kLightMagenta);
  progress.moveTo(1, 1);
  progress.printLine(kBanner);
}

// The node list's BBS name for each planet number the scan visits.
void indexBbsNames(std::string_view nodeList, SpyInputs& in) {
  nodelist::forEachNode(nodeList, [&](std::string_view numberLine, std::string_view nameLine) {
    double number = nodelist::nodeNumber(numberLine);
    if (number >= 1 && number <= kPlanets && number == std::floor(number))
      in.bbsNames[static_cast<size_t>(number)] = std::string(nameLine);
    return true;
  });
}

// "Updating Spy Info for EMPIRE on BBS." with the names in yellow.
void printProgress(const Progress& progress, const SpyEntry& e) {
  progress.printColouredLine({{kGrey, "Updating Spy Info for "},
                              {kYellow, e.empireName},
                              {kGrey, " on "},
                              {kYellow, e.bbsName},
                              {kGrey, "."}});
}

// The console note for a report whose estimate is left out.
void reportOutOfRange(const Progress& progress, int planet, int slot) {
  progress.color(kLightRed);
  progress.printLine("Spy figures of planet" + text::numberText(planet) + ", slot" +
                     text::numberText(slot) + " (" + planetfile::empireLetter(slot) +
                     ") are out of range; entry left out.");
  progress.color(kGrey);
}

// The entry of one present report under the empire's cleaned name, or nullopt when its figures
// leave the 32-bit range.
std::optional<SpyEntry> makeEntry(const SpyInputs& in, const spyfile::SpyRecord& report, int planet,
                                  int slot, std::string_view empireName,
                                  const scorelist::NetWorths::Entry* netWorth) {
  SpyEntry e;
  e.report = report;
  e.letter = planetfile::empireLetter(slot);
  e.empireName = empireName;
  if (const std::optional<std::string>& bbs = in.bbsNames[planet]) e.bbsName = *bbs;
  e.netWorth = netWorth ? scorelist::netWorthOf(*netWorth) : 0;
  const spyfile::SpyRecord& r = report;
  std::optional<SpyEstimate> estimate =
      spyEstimate({r.troopers, r.jets, r.missileBases, r.tanks, r.regions, e.netWorth}, in.units);
  if (!estimate) return std::nullopt;
  e.estimate = *estimate;
  const double T = r.troopers, J = r.jets, M = r.missileBases, K = r.tanks;
  const forces::Forces counts{.troopers = T, .jets = J, .missileBases = M, .tanks = K};
  e.defenseStrength = forces::defenseStrength(counts);
  e.attackStrength = forces::attackStrength(counts);
  e.commandersRequired = T / 50;
  e.carriersRequired = J / 100;
  return e;
}

}  // namespace

// Each check a configuration error with the number of its line; a unit value of 0 for agents or
// tanks would divide by zero in every estimate.
std::optional<int> configurationErrorLine(const config::Config& cfg) {
  const gamedata::GameData data{.dir = text::trim(cfg.gameDataDir)};
  if (!scorelist::listExists(text::trim(cfg.gameDir), scorelist::kPlyWorth)) return 10;
  if (!dos::exists(gamedata::gameDataPath(data, spyfile::kFileName))) return 11;
  if (!gamedata::parseGameVersion(text::trim(cfg.version))) return 20;
  if (cfg.units.agent == 0) return 12;
  if (cfg.units.tank == 0) return 15;
  return std::nullopt;
}

std::string configurationErrorMessage(int line) {
  return "Configuration file error in line #" + std::to_string(line) + ".";
}

// Start, checks, then the scan of planets 1 to 255 and slots 1 to 25 in order.
SpyScanResult writeSpyDatabase(const Progress& progress) {
  const RebuildLock lock;
  const config::Config cfg = config::readAll();
  if (!nodelist::nodeListExists()) {
    tellMissing(progress, nodelist::kFileName);
    return SpyScanResult::kNoNodeList;
  }
  OutputFile ansi{.path = std::string(kSpyAnsiBulletin)};
  OutputFile ascii{.path = std::string(kSpyAsciiBulletin)};
  OutputFile database{.path = std::string(kSpyDatabase)};
  drawBanner(progress);

  SpyInputs in;
  if (std::optional<int> line = configurationErrorLine(cfg)) {
    // The old files go, as they would at the start of a scan.
    for (const OutputFile* f : {&ansi, &ascii, &database}) dos::removeIfExists(f->path);
    progress.printLine(configurationErrorMessage(*line));
    return SpyScanResult::kConfigurationError;
  }
  in.data = {.dir = text::trim(cfg.gameDataDir),
             .version = *gamedata::parseGameVersion(text::trim(cfg.version))};
  in.units = cfg.units;
  // Only the part of each file that the 255 planets cover is read.
  const size_t recordSize = spyfile::spyRecordSize(in.data.version);
  in.spyFile = gamedata::readHead(gamedata::gameDataPath(in.data, spyfile::kFileName),
                                  kPlanets * planetfile::kEmpireSlots * recordSize + 2);
  in.planetFile = gamedata::readHead(gamedata::gameDataPath(in.data, planetfile::kFileName),
                                     kPlanets * planetfile::kPlanetRecordSize);
  indexBbsNames(nodelist::readNodeList().value_or(""), in);
  dos::LineBuffer buffer;
  in.netWorths =
      scorelist::readNetWorths(text::trim(cfg.gameDir), buffer).value_or(scorelist::NetWorths{});

  const LineTemplate ansiEntry = entryTemplate(Form::kColoured);
  const LineTemplate asciiEntry = entryTemplate(Form::kPlain);
  EntryTexts texts;
  int entriesOnPage = 0;
  for (int planet = 1; planet <= kPlanets; ++planet) {
    // The planet under way, on a terminal only: a log would get 255 lines of numbers.
    if (progress.positioned) {
      progress.color(kDarkGrey);
      progress.moveTo(2, 1);
      progress.printLine(text::numberText(planet));
    }
    // The planet's reports, each with its empire's name, and the empires' net worths looked up
    // together.
    struct Report {
      int slot;
      spyfile::SpyRecord record;
      char name[planetfile::kEmpireNameSize];  // the cleaned name field, never longer than it
      std::string_view cleanName;
    };
    Report reports[planetfile::kEmpireSlots];
    size_t count = 0;
    std::optional<std::string> table;  // the planet's empire names, read for its first report
    for (int slot = 1; slot <= planetfile::kEmpireSlots; ++slot) {
      spyfile::SpyRecord record = spyfile::spyRecordIn(in.spyFile, in.data.version, planet, slot);
      if (record.reportFlag == 0) continue;
      if (!table) table = planetfile::empireTableIn(in.planetFile, in.data.version, planet);
      Report& r = reports[count++];
      r.slot = slot;
      r.record = record;
      r.cleanName = std::string_view(
          r.name, planetfile::cleanEmpireNameInto(planetfile::nameFieldOf(*table, slot), r.name));
    }
    std::string_view names[planetfile::kEmpireSlots];
    const scorelist::NetWorths::Entry* netWorths[planetfile::kEmpireSlots];
    for (size_t i = 0; i < count; ++i) names[i] = reports[i].cleanName;
    scorelist::findNetWorths(in.netWorths, std::span(names, count), std::span(netWorths, count));
    for (size_t i = 0; i < count; ++i) {
      const Report& r = reports[i];
      std::optional<SpyEntry> e =
          makeEntry(in, r.record, planet, r.slot, r.cleanName, netWorths[i]);
      if (!e) {
        reportOutOfRange(progress, planet, r.slot);
        continue;
      }
      printProgress(progress, *e);
      fillTexts(texts, *e);
      appendBulletinEntry(ansi, ansiEntry, texts);
      appendBulletinEntry(ascii, asciiEntry, texts);
      appendDatabaseRecord(database, *e);
      for (OutputFile* f : {&ansi, &ascii, &database}) blockDone(*f);
      if (++entriesOnPage == kEntriesPerPage) {
        drawBanner(progress);
        entriesOnPage = 0;
        progress.moveTo(2, 1);
        progress.printLine("");
        progress.color(kGrey);
      }
    }
  }
  done(ansi);
  done(ascii);
  done(database);
  return SpyScanResult::kDone;
}

}  // namespace bulletins
