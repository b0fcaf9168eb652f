// SPYDATA: every spy report held turned into SPYDATA.ANS, SPYDATA.ASC and SPYDATA.DAT records.
#include "zodoor/bulletins/spy_generator.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "zodoor/base/config.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/local_console.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/generators.h"
#include "zodoor/bulletins/output_file.h"
#include "zodoor/bulletins/rebuild_lock.h"
#include "zodoor/bulletins/spy_estimate.h"
#include "zodoor/gamefiles/forces.h"
#include "zodoor/gamefiles/gamedata.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"

namespace bulletins {

namespace {

constexpr int kPlanets = 255;
// The console is cleared and the banner drawn again after this many entries.
constexpr int kEntriesPerPage = 20;
constexpr std::string_view kBanner = "Scanning Spy Database.  Please Wait...";
constexpr size_t kRecordSize = 154;
constexpr int kNameColumn = 42;
constexpr int kDatabaseNameSize = 32;

// Colours of the console lines.
constexpr int kGrey = 7, kDarkGrey = 8, kLightRed = 12, kLightMagenta = 13, kYellow = 14;

// 5 thin, 15 double and 58 thin horizontal box lines.
const std::string kRule =
    std::string(5, '\xC4') + std::string(15, '\xCD') + std::string(58, '\xC4');

// Everything one entry of the three files shows.
struct SpyEntry {
  std::string bbsName;
  std::string empireName;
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
  scorelist::ScoreList netWorths;
};

// Number texts of the figures.
std::string N(int32_t value) { return text::numberText(static_cast<int64_t>(value)); }
std::string N(double value) { return text::numberText(value); }
std::string N(text::Currency value) { return text::numberText(value); }

// The text blank-filled on the right or cut to width characters.
std::string padded(std::string_view value, int width) {
  std::string field(value);
  return text::PadField(field, ' ', width, 2);
}

// The colour sequences of the colour bulletin; the plain bulletin has none.
struct EntryColours {
  std::string_view rule, blue, magenta, white, grey, yellow;
};
constexpr EntryColours kAnsiColours{"\x1b[1;30m", "\x1b[1;34m", "\x1b[1;35m",
                                    "\x1b[1;37m", "\x1b[0;37m", "\x1b[1;33m"};
constexpr EntryColours kPlainColours{};

// The number texts and the name column of one entry, made once for both bulletins.
struct EntryTexts {
  std::string nameColumn;
  std::string regions, troopers, morale, jets, missileBases, tanks;
  std::string defense, attack, commanders, carriers;
  std::string netWorth, actual, agents, maxPoints, minPoints, recommended, diff;
};

EntryTexts entryTexts(const SpyEntry& e) {
  const spyfile::SpyRecord& r = e.report;
  const SpyEstimate& x = e.estimate;
  return {padded(e.empireName, kNameColumn),
          N(r.regions),
          N(r.troopers),
          N(r.morale),
          N(r.jets),
          N(r.missileBases),
          N(r.tanks),
          N(e.defenseStrength),
          N(e.attackStrength),
          N(e.commandersRequired),
          N(e.carriersRequired),
          N(e.netWorth),
          N(x.actualNetWorth),
          N(x.possibleAgents),
          N(x.maxAttackPoints),
          N(x.minAttackPoints),
          N(x.recommendedAttackPoints),
          N(x.diff)};
}

// Appends one entry of a bulletin, with colours (SPYDATA.ANS) or without (SPYDATA.ASC); every
// line ends CR LF. The plain entry is the colour entry without its colour sequences.
void appendBulletinEntry(OutputFile& out, const SpyEntry& e, const EntryTexts& t,
                         const EntryColours& c) {
  auto line = [&out](std::initializer_list<std::string_view> pieces) {
    size_t length = 2;
    for (std::string_view piece : pieces) length += piece.size();
    char* at = room(out, length);
    for (std::string_view piece : pieces) at = put(at, piece);
    added(out, put(at, "\r\n"));
  };
  auto figure = [&](std::string_view label, std::string_view number) {
    line({c.grey, label, c.yellow, number});
  };
  const std::string_view letter(&e.letter, 1);
  line({c.rule, kRule});
  line({c.blue, "BBS Name: ", c.white, e.bbsName});
  line({c.magenta, "Player Name: ", c.white, t.nameColumn, c.magenta, "Player Letter: ", c.white,
        letter});
  line({c.rule, kRule});
  figure("Regions:", t.regions);
  line({c.grey, "[Troopers=", c.yellow, t.troopers, c.grey, "]    [Morale=", c.yellow, t.morale,
        "%", c.grey, "]"});
  line({"[Jets=", c.yellow, t.jets, c.grey, "]  [MissleBases=", c.yellow, t.missileBases, c.grey,
        "]  [Tanks=", c.yellow, t.tanks, c.grey, "]"});
  figure("Defense Strength:", t.defense);
  figure("Attack Strength:", t.attack);
  figure("Commanders Required:", t.commanders);
  figure("Carriers Required:", t.carriers);
  line({c.grey});
  figure("Net Worth:", t.netWorth);
  figure("Actual Net Worth:", t.actual);
  figure("Possible Agents:", t.agents);
  figure("Max. Attack Points to Send:", t.maxPoints);
  figure("Min. Attack Points to Send:", t.minPoints);
  figure("Recommended Attack Points:", t.recommended);
  line({c.grey, "Diff =[", c.yellow, t.diff, c.grey, "]"});
  line({c.white});
  line({c.white});
}

// Little-endian fields of the database record.
template <typename T>
void put(std::string& out, T value) {
  unsigned char bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (size_t i = 0; i < sizeof(T) / 2; ++i) std::swap(bytes[i], bytes[sizeof(T) - 1 - i]);
  out.append(reinterpret_cast<const char*>(bytes), sizeof(T));
}

// The 154-byte record of the database.
std::string databaseRecord(const SpyEntry& e) {
  const spyfile::SpyRecord& r = e.report;
  const SpyEstimate& x = e.estimate;
  std::string out;
  out.reserve(kRecordSize);
  out += padded(e.bbsName, kDatabaseNameSize);
  out += padded(e.empireName, kDatabaseNameSize);
  put<int16_t>(out, static_cast<int16_t>(r.morale));
  for (int32_t v : {r.regions, r.troopers, r.jets, r.missileBases, r.tanks}) put<int32_t>(out, v);
  for (double v : {e.defenseStrength, e.attackStrength, e.commandersRequired, e.carriersRequired})
    put<double>(out, v);
  for (int32_t v :
       {e.netWorth, x.actualNetWorth, x.possibleAgents, x.maxAttackPoints, x.minAttackPoints})
    put<int32_t>(out, v);
  put<int64_t>(out, x.recommendedAttackPoints.units);
  put<int64_t>(out, x.diff.units);
  return out;
}

// A cleared console with the banner on row 1.
void drawBanner(const Progress& progress) {
  progress.clear();
  progress.color(kLightMagenta);
  progress.moveTo(1, 1);
  progress.printLine(kBanner);
}

// The checks before the scan, each a configuration error with the number of its line; a unit
// value of 0 for agents or tanks would divide by zero in every estimate.
std::optional<int> configurationErrorLine(const config::Config& cfg, gamedata::GameData& data) {
  const std::string gameDir = text::trim(cfg.gameDir);
  data.dir = text::trim(cfg.gameDataDir);
  if (!scorelist::listExists(gameDir, scorelist::kPlyWorth)) return 10;
  if (!dos::exists(gamedata::gameDataPath(data, spyfile::kFileName))) return 11;
  std::optional<gamedata::GameVersion> version =
      gamedata::parseGameVersion(text::trim(cfg.version));
  if (!version) return 20;
  data.version = *version;
  if (cfg.units.agent == 0) return 12;
  if (cfg.units.tank == 0) return 15;
  return std::nullopt;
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
  progress.color(kGrey);
  progress.print("Updating Spy Info for ");
  progress.color(kYellow);
  progress.print(e.empireName);
  progress.color(kGrey);
  progress.print(" on ");
  progress.color(kYellow);
  progress.print(e.bbsName);
  progress.color(kGrey);
  progress.printLine(".");
}

// The console note for a report whose estimate is left out.
void reportOutOfRange(const Progress& progress, int planet, int slot) {
  progress.color(kLightRed);
  progress.printLine("Spy figures of planet" + text::numberText(planet) + ", slot" +
                    text::numberText(slot) + " (" + planetfile::empireLetter(slot) +
                    ") are out of range; entry left out.");
  progress.color(kGrey);
}

// The entry of one present report, or nullopt when its figures leave the 32-bit range.
std::optional<SpyEntry> makeEntry(const SpyInputs& in, const spyfile::SpyRecord& report, int planet,
                                  int slot, const planetfile::EmpireNames& names) {
  SpyEntry e;
  e.report = report;
  e.letter = planetfile::empireLetter(slot);
  e.empireName = planetfile::cleanEmpireName(names[slot - 1]);
  e.bbsName = in.bbsNames[planet].value_or("");
  e.netWorth = scorelist::empireNetWorth(in.netWorths, e.empireName).value_or(0);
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

// Start, checks, then the scan of planets 1 to 255 and slots 1 to 25 in order.
SpyScanResult writeSpyDatabase(const Progress& progress) {
  const RebuildLock lock;
  const config::Config cfg = config::readAll();
  if (!nodelist::nodeListExists()) {
    progress.printLine(std::string(nodelist::kFileName) + " does not exist!");
    return SpyScanResult::kNoNodeList;
  }
  OutputFile ansi{.path = std::string(kSpyAnsiBulletin)};
  OutputFile ascii{.path = std::string(kSpyAsciiBulletin)};
  OutputFile database{.path = std::string(kSpyDatabase)};
  for (const OutputFile* f : {&ansi, &ascii, &database}) dos::removeIfExists(f->path);
  drawBanner(progress);

  SpyInputs in;
  if (std::optional<int> line = configurationErrorLine(cfg, in.data)) {
    progress.printLine("Configuration file error in line #" + std::to_string(*line) + ".");
    return SpyScanResult::kConfigurationError;
  }
  in.units = cfg.units;
  // Only the part of each file that the 255 planets cover is read.
  const size_t recordSize = spyfile::spyRecordSize(in.data.version);
  in.spyFile = gamedata::readHead(gamedata::gameDataPath(in.data, spyfile::kFileName),
                                  kPlanets * planetfile::kEmpireSlots * recordSize + 2);
  in.planetFile = gamedata::readHead(gamedata::gameDataPath(in.data, planetfile::kFileName),
                                     kPlanets * planetfile::kPlanetRecordSize);
  indexBbsNames(nodelist::readNodeList().value_or(""), in);
  in.netWorths = scorelist::readList(text::trim(cfg.gameDir), scorelist::kPlyWorth)
                     .value_or(scorelist::ScoreList{});

  int entriesOnPage = 0;
  for (int planet = 1; planet <= kPlanets; ++planet) {
    progress.color(kDarkGrey);
    progress.moveTo(2, 1);
    progress.printLine(text::numberText(planet));
    std::optional<planetfile::EmpireNames> names;
    for (int slot = 1; slot <= planetfile::kEmpireSlots; ++slot) {
      spyfile::SpyRecord report = spyfile::spyRecordIn(in.spyFile, in.data.version, planet, slot);
      if (report.reportFlag == 0) continue;
      if (!names) names = planetfile::empireNamesIn(in.planetFile, in.data.version, planet);
      std::optional<SpyEntry> e = makeEntry(in, report, planet, slot, *names);
      if (!e) {
        reportOutOfRange(progress, planet, slot);
        continue;
      }
      printProgress(progress, *e);
      const EntryTexts texts = entryTexts(*e);
      appendBulletinEntry(ansi, *e, texts, kAnsiColours);
      appendBulletinEntry(ascii, *e, texts, kPlainColours);
      append(database, databaseRecord(*e));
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
  finish(ansi);
  finish(ascii);
  finish(database);
  return SpyScanResult::kDone;
}

// The batch mode: on the local console.
bool runSpyGenerator() {
  if (writeSpyDatabase(localProgress()) != SpyScanResult::kConfigurationError) return true;
  localcon::color(kGrey, 0);
  localcon::flush();
  return false;
}

}  // namespace bulletins
