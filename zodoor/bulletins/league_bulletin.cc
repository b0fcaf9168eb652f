// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#include "zodoor/bulletins/league_bulletin.h"

#include <vector>

#include "zodoor/bulletins/generators.h"
#include "zodoor/config.h"
#include "zodoor/cp437.h"
#include "zodoor/dosfile.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/text.h"

namespace bulletins {

namespace {

using scorelist::StandingsLine;

constexpr std::string_view kEndOfLine = "\r\n";
// A planet block is written whole; a block grown past this (duplicate lines multiply the
// empire rows) is written in parts.
constexpr size_t kFlushSize = 64 * 1024;

// A line pattern as printed: "ESC" stands for the escape character and box-drawing characters
// for their code page 437 bytes.
std::string cp437Line(std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    unsigned char c = static_cast<unsigned char>(pattern[i]);
    if (pattern.substr(i, 3) == "ESC") {
      out += '\x1b';
      i += 3;
    } else if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else {
      // Three-byte UTF-8: the box-drawing block U+2500..U+257F.
      char32_t code = (c & 0x0f) << 12 | (pattern[i + 1] & 0x3f) << 6 | (pattern[i + 2] & 0x3f);
      i += 3;
      for (int b = 128; b < 256; ++b)
        if (cp437::toUnicode(static_cast<unsigned char>(b)) == code) out += static_cast<char>(b);
    }
  }
  return out;
}

std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string left(std::string_view value, int width) {
  std::string text(value);
  return text::PadField(text, ' ', width, 2);
}

std::string right(std::string_view value, int width) {
  std::string text(value);
  return text::PadField(text, ' ', width, 1);
}

// One empire's figures, each line of the combination from its own list.
struct EmpireRow {
  std::string_view name, score, regions, netWorth, scorePerRegion, worthPerRegion;
};

// How one of the two bulletins draws its blocks; every function returns lines without ends.
struct Layout {
  std::string_view path;
  std::vector<std::string> (*title)();
  std::vector<std::string> (*planetHeading)(std::string_view planet);
  std::vector<std::string> (*empire)(const EmpireRow& row);
  std::vector<std::string> (*closing)();
};

const std::string kAsciiRule =
    "|------------------------------|-------------|--------------|-------------|";

const Layout kAscii = {
    kAsciiBulletin,
    [] {
      return std::vector<std::string>{std::string(27, ' ') + "Zor Stats (The Door) v1.21",
                                      std::string(29, ' ') + "League Stats Bulletin"};
    },
    [](std::string_view planet) {
      return std::vector<std::string>{
          kAsciiRule,
          "|    Planet/Player Names       |    Score    |   NetWorth   |   Regions   |",
          kAsciiRule,
          "| " + left(planet, 29) + "|" + "             | " + "             | " + "            |"};
    },
    [](const EmpireRow& row) {
      return std::vector<std::string>{
          "| " + left(row.name, 29) + "|" + right(row.score, 11) + "  | " +
              right(row.netWorth, 11) + "  | " + right(row.regions, 11) + " |",
          "| Score\\Net Worth Per Region ->| (" + right(row.scorePerRegion, 9) + ") | (" +
              right(row.worthPerRegion, 10) + ") |             |"};
    },
    [] {
      return std::vector<std::string>{kAsciiRule,
                                      std::string(27, ' ') + "Concept by Tavi Quorndale"};
    },
};

// The horizontal border of the coloured table with its four corner or crossing characters.
std::string ansiBorder(std::string_view leftEnd, std::string_view line, std::string_view cross,
                       std::string_view rightEnd) {
  return cp437Line(std::string(leftEnd) + repeated(line, 32) + std::string(cross) +
                   repeated(line, 14) + std::string(cross) + repeated(line, 14) +
                   std::string(cross) + repeated(line, 13) + std::string(rightEnd));
}

const Layout kAnsi = {
    kAnsiBulletin,
    [] {
      return std::vector<std::string>{
          cp437Line("ESC[1;35m" + std::string(26, ' ') + "Zor Stats (The Door) ESC[37mv1.21"),
          cp437Line("ESC[1;32m" + std::string(28, ' ') + "League Stats Bulletin"),
          cp437Line("ESC[0;34m") + ansiBorder("╒", "═", "╤", "╕")};
    },
    [](std::string_view planet) {
      static const std::string middle = ansiBorder("├", "─", "┼", "┤");
      static const std::string columns = cp437Line(
          "│ESC[1;34m    Planet/Player Names       ESC[0;34m  │ESC[1;33m     Score ESC[0;34m   "
          "│ESC[1;33m   Net Worth  ESC[0;34m│ESC[1;33m   Regions   ESC[0;34m│");
      static const std::string rowStart = cp437Line("ESC[0;34m│ESC[1;37m ");
      static const std::string rowEnd =
          cp437Line(" ESC[0;34m│              │              │             │");
      return std::vector<std::string>{middle, columns, middle,
                                      rowStart + left(planet, 30) + rowEnd};
    },
    [](const EmpireRow& row) {
      static const std::string nameStart = cp437Line("ESC[0;34m│ESC[32m  ");
      static const std::string scoreStart = cp437Line("ESC[34m│ESC[33m ");
      static const std::string worthStart = cp437Line("ESC[34m  │ESC[33m ");
      static const std::string regionsStart = cp437Line("ESC[34m  │ESC[33m");
      static const std::string rowEnd = cp437Line("ESC[34m  │");
      static const std::string ratioStart =
          cp437Line("│ESC[37m  Score/Net Worth Per Region -> ESC[34m│ESC[31m (ESC[37m");
      static const std::string ratioMiddle = cp437Line("ESC[31m) ESC[34m│ESC[31m (ESC[37m");
      static const std::string ratioEnd =
          cp437Line("ESC[31m)ESC[34m │           ESC[34m  │");
      return std::vector<std::string>{
          nameStart + left(row.name, 30) + scoreStart + right(row.score, 11) + worthStart +
              right(row.netWorth, 11) + regionsStart + right(row.regions, 11) + rowEnd,
          ratioStart + right(row.scorePerRegion, 10) + ratioMiddle +
              right(row.worthPerRegion, 10) + ratioEnd};
    },
    [] {
      return std::vector<std::string>{
          cp437Line("ESC[0;34m") + ansiBorder("└", "─", "┴", "┘") + cp437Line("ESC[37m"),
          cp437Line("ESC[1;37m" + std::string(27, ' ') + "Concept by Tavi Quorndale")};
    },
};

// Gathers blocks and appends them to the bulletin; each write leaves a readable file behind.
struct BlockWriter {
  std::string_view path;
  std::string pending;

  void add(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) (pending += line) += kEndOfLine;
    if (pending.size() >= kFlushSize) flush();
  }
  void flush() {
    if (pending.empty()) return;
    dos::appendOrFail(path, pending);
    pending.clear();
  }
};

// Every complete combination of the empire's lines in the other four lists, in file order.
void addEmpireBlocks(BlockWriter& out, const Layout& layout, const PlayerLists& lists,
                     std::string_view planet, const StandingsLine& scoreLine) {
  std::string_view empire = scoreLine.name;
  EmpireRow row{empire, scoreLine.value, {}, {}, {}, {}};
  for (const StandingsLine* regions : scorelist::findPlayer(lists.regions, planet, empire)) {
    row.regions = regions->value;
    for (const StandingsLine* worth : scorelist::findPlayer(lists.netWorth, planet, empire)) {
      row.netWorth = worth->value;
      for (const StandingsLine* scorePer :
           scorelist::findPlayer(lists.scorePerRegion, planet, empire)) {
        row.scorePerRegion = scorePer->value;
        for (const StandingsLine* worthPer :
             scorelist::findPlayer(lists.worthPerRegion, planet, empire)) {
          row.worthPerRegion = worthPer->value;
          out.add(layout.empire(row));
        }
      }
    }
  }
}

void writeBulletin(const Layout& layout, const Progress& progress, const LeagueFiles& files) {
  if (!files.nodeList) return;
  BlockWriter out{layout.path, {}};
  out.add(layout.title());
  out.flush();
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    progress.updating(nameLine);
    out.add(layout.planetHeading(nameLine));
    if (files.players) {
      const std::string planet = text::trim(nameLine);
      for (const StandingsLine* scoreLine : scorelist::playersOfPlanet(files.players->score, planet))
        addEmpireBlocks(out, layout, *files.players, planet, *scoreLine);
    }
    out.flush();
    return true;
  });
  out.add(layout.closing());
  out.flush();
}

}  // namespace

LeagueFiles readLeagueFiles(std::string_view gameDir) {
  LeagueFiles files;
  files.nodeList = nodelist::readNodeList();
  if (!files.nodeList) return files;
  const std::string_view order[] = {scorelist::kPlyScore, scorelist::kPlyReg,
                                    scorelist::kPlyWorth, scorelist::kScoreReg,
                                    scorelist::kWorthReg};
  std::vector<scorelist::ScoreList> lists;
  for (std::string_view name : order) {
    std::optional<scorelist::ScoreList> list = scorelist::readList(gameDir, name);
    if (!list) return files;
    lists.push_back(std::move(*list));
  }
  files.players = PlayerLists{std::move(lists[0]), std::move(lists[1]), std::move(lists[2]),
                              std::move(lists[3]), std::move(lists[4])};
  return files;
}

void writeAsciiBulletin(const Progress& progress, const LeagueFiles& files) {
  writeBulletin(kAscii, progress, files);
}

void writeAnsiBulletin(const Progress& progress, const LeagueFiles& files) {
  writeBulletin(kAnsi, progress, files);
}

void writeLeagueBulletins(const Progress& progress) {
  progress.starting("Creating ASC Zor Stats Bulletin...");
  const config::Config directories = config::readDirectories();
  const LeagueFiles files = readLeagueFiles(directories.gameDir);
  if (files.nodeList) {
    dos::removeIfExists(kAnsiBulletin);
    dos::removeIfExists(kAsciiBulletin);
    writeAsciiBulletin(progress, files);
  } else {
    progress.notice(std::string(nodelist::kFileName) + " does not exist!");
  }
  progress.finished();

  progress.starting("Creating ANSI Zor Stats Bulletin...");
  writeAnsiBulletin(progress, files);
  progress.finished();
}

void runLeagueBulletins() { writeLeagueBulletins(localProgress()); }

}  // namespace bulletins
