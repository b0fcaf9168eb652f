// SPYDATA: every spy report held turned into SPYDATA.ANS, SPYDATA.ASC and SPYDATA.DAT records.
#include "zodoor/bulletins/spy_generator.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "zodoor/bulletins/generators.h"
#include "zodoor/bulletins/output_file.h"
#include "zodoor/bulletins/spy_estimate.h"
#include "zodoor/config.h"
#include "zodoor/dosfile.h"
#include "zodoor/gamefiles/gamedata.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"
#include "zodoor/local_console.h"
#include "zodoor/text.h"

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

std::string N(int32_t value) { return text::numberText(static_cast<int64_t>(value)); }
std::string N(double value) { return text::numberText(value); }
std::string N(text::Currency value) { return text::numberText(value); }

std::string padded(std::string_view value, int width) {
  std::string field(value);
  return text::PadField(field, ' ', width, 2);
}

// One entry of a bulletin, with colours (SPYDATA.ANS) or without (SPYDATA.ASC); every line ends
// CR LF. The plain entry is the colour entry without its colour sequences.
std::string bulletinEntry(const SpyEntry& e, bool colour) {
  const spyfile::SpyRecord& r = e.report;
  const SpyEstimate& x = e.estimate;
  auto c = [colour](std::string_view sequence) { return colour ? std::string(sequence) : ""; };
  const std::string grey = c("\x1b[0;37m"), yellow = c("\x1b[1;33m"), white = c("\x1b[1;37m");
  const std::string rule = c("\x1b[1;30m") + kRule;
  std::string out;
  auto line = [&](std::string_view text) {
    out += text;
    out += "\r\n";
  };
  auto figure = [&](std::string_view label, const std::string& number) {
    line(grey + std::string(label) + yellow + number);
  };
  line(rule);
  line(c("\x1b[1;34m") + "BBS Name: " + white + e.bbsName);
  line(c("\x1b[1;35m") + "Player Name: " + white + padded(e.empireName, kNameColumn) +
       c("\x1b[1;35m") + "Player Letter: " + white + e.letter);
  line(rule);
  figure("Regions:", N(r.regions));
  line(grey + "[Troopers=" + yellow + N(r.troopers) + grey + "]    [Morale=" + yellow +
       N(r.morale) + "%" + grey + "]");
  line("[Jets=" + yellow + N(r.jets) + grey + "]  [MissleBases=" + yellow + N(r.missileBases) +
       grey + "]  [Tanks=" + yellow + N(r.tanks) + grey + "]");
  figure("Defense Strength:", N(e.defenseStrength));
  figure("Attack Strength:", N(e.attackStrength));
  figure("Commanders Required:", N(e.commandersRequired));
  figure("Carriers Required:", N(e.carriersRequired));
  line(grey);
  figure("Net Worth:", N(e.netWorth));
  figure("Actual Net Worth:", N(x.actualNetWorth));
  figure("Possible Agents:", N(x.possibleAgents));
  figure("Max. Attack Points to Send:", N(x.maxAttackPoints));
  figure("Min. Attack Points to Send:", N(x.minAttackPoints));
  figure("Recommended Attack Points:", N(x.recommendedAttackPoints));
  line(grey + "Diff =[" + yellow + N(x.diff) + grey + "]");
  line(white);
  line(white);
  return out;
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

void drawBanner(const ScanConsole& console) {
  console.clear();
  console.color(kLightMagenta);
  console.moveTo(1, 1);
  console.printLine(kBanner);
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

void printProgress(const ScanConsole& console, const SpyEntry& e) {
  console.color(kGrey);
  console.print("Updating Spy Info for ");
  console.color(kYellow);
  console.print(e.empireName);
  console.color(kGrey);
  console.print(" on ");
  console.color(kYellow);
  console.print(e.bbsName);
  console.color(kGrey);
  console.printLine(".");
}

void reportOutOfRange(const ScanConsole& console, int planet, int slot) {
  console.color(kLightRed);
  console.printLine("Spy figures of planet" + text::numberText(planet) + ", slot" +
                    text::numberText(slot) + " (" + planetfile::empireLetter(slot) +
                    ") are out of range; entry left out.");
  console.color(kGrey);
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
  e.defenseStrength = T + 2 * M + 4 * K;
  e.attackStrength = T + 2 * J + 4 * K;
  e.commandersRequired = T / 50;
  e.carriersRequired = J / 100;
  return e;
}

}  // namespace

SpyScanResult writeSpyDatabase(const ScanConsole& console) {
  const config::Config cfg = config::readAll();
  if (!nodelist::nodeListExists()) {
    console.printLine(std::string(nodelist::kFileName) + " does not exist!");
    return SpyScanResult::kNoNodeList;
  }
  OutputFile ansi{std::string(kSpyAnsiBulletin), {}};
  OutputFile ascii{std::string(kSpyAsciiBulletin), {}};
  OutputFile database{std::string(kSpyDatabase), {}};
  for (const OutputFile* f : {&ansi, &ascii, &database}) dos::removeIfExists(f->path);
  drawBanner(console);

  SpyInputs in;
  if (std::optional<int> line = configurationErrorLine(cfg, in.data)) {
    console.printLine("Configuration file error in line #" + std::to_string(*line) + ".");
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
    console.color(kDarkGrey);
    console.moveTo(2, 1);
    console.printLine(text::numberText(planet));
    std::optional<planetfile::EmpireNames> names;
    for (int slot = 1; slot <= planetfile::kEmpireSlots; ++slot) {
      spyfile::SpyRecord report = spyfile::spyRecordIn(in.spyFile, in.data.version, planet, slot);
      if (report.reportFlag == 0) continue;
      if (!names) names = planetfile::empireNamesIn(in.planetFile, in.data.version, planet);
      std::optional<SpyEntry> e = makeEntry(in, report, planet, slot, *names);
      if (!e) {
        reportOutOfRange(console, planet, slot);
        continue;
      }
      printProgress(console, *e);
      append(ansi, bulletinEntry(*e, true));
      append(ascii, bulletinEntry(*e, false));
      append(database, databaseRecord(*e));
      if (++entriesOnPage == kEntriesPerPage) {
        drawBanner(console);
        entriesOnPage = 0;
        console.moveTo(2, 1);
        console.printLine("");
        console.color(kGrey);
      }
    }
  }
  finish(ansi);
  finish(ascii);
  finish(database);
  return SpyScanResult::kDone;
}

void runSpyGenerator() {
  if (writeSpyDatabase(localScanConsole()) == SpyScanResult::kConfigurationError) {
    // A configuration error ends the program here, without the closing lines.
    localcon::color(kGrey, 0);
    localcon::flush();
    std::exit(0);
  }
}

}  // namespace bulletins
