// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#include "zodoor/bulletins/league_bulletin.h"

#include <cstring>
#include <vector>

#include "zodoor/base/config.h"
#include "zodoor/base/door_identity.h"
#include "zodoor/base/cp437.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/generators.h"
#include "zodoor/bulletins/output_file.h"
#include "zodoor/bulletins/rebuild_lock.h"
#include "zodoor/gamefiles/nodelist.h"

namespace bulletins {

namespace {

using scorelist::StandingsLine;

constexpr std::string_view kEndOfLine = "\r\n";
constexpr int kGrey = 7;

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

// piece written times times in a row.
std::string repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// value fitted into width columns as PadField fits it (mode 2 left-aligned, mode 1 right),
// written at at; returns the end.
char* putFitted(char* at, std::string_view value, size_t width, bool rightAligned) {
  value = value.substr(0, width);
  const size_t fill = width - value.size();
  if (rightAligned) at = static_cast<char*>(std::memset(at, ' ', fill)) + fill;
  at = put(at, value);
  if (!rightAligned) at = static_cast<char*>(std::memset(at, ' ', fill)) + fill;
  return at;
}

// A line of fixed pieces and fitted values, ended with CR LF.
struct Piece {
  std::string_view text;
  size_t width = 0;  // 0: text as it is; otherwise the value fitted into this width
  bool rightAligned = false;
};
void appendLine(OutputFile& out, std::initializer_list<Piece> pieces) {
  size_t length = kEndOfLine.size();
  for (const Piece& piece : pieces) length += piece.width == 0 ? piece.text.size() : piece.width;
  char* at = room(out, length);
  for (const Piece& piece : pieces) {
    at = piece.width == 0 ? put(at, piece.text)
                          : putFitted(at, piece.text, piece.width, piece.rightAligned);
  }
  added(out, put(at, kEndOfLine));
}

// A value left-aligned or right-aligned in its column.
Piece leftIn(std::string_view value, size_t width) { return {value, width, false}; }
Piece rightIn(std::string_view value, size_t width) { return {value, width, true}; }

// One empire's figures, each line of the combination from its own list.
struct EmpireRow {
  std::string_view name, score, regions, netWorth, scorePerRegion, worthPerRegion;
};

// How one of the two bulletins draws its blocks, each appended to out with its line ends.
struct Layout {
  std::string_view path;
  void (*title)(OutputFile& out);
  void (*planetHeading)(OutputFile& out, std::string_view planet);
  void (*empire)(OutputFile& out, const EmpireRow& row);
  void (*closing)(OutputFile& out);
};

const std::string kAsciiRule =
    "|------------------------------|-------------|--------------|-------------|";
const std::string kAsciiTitleIndent(27, ' ');

const Layout kAscii = {
    kAsciiBulletin,
    [](OutputFile& out) {
      appendLine(out, {{kAsciiTitleIndent}, {identity::kTitleAndVersion}});
      appendLine(out, {{std::string(29, ' ')}, {"League Stats Bulletin"}});
    },
    [](OutputFile& out, std::string_view planet) {
      appendLine(out, {{kAsciiRule}});
      appendLine(out,
                 {{"|    Planet/Player Names       |    Score    |   NetWorth   |   Regions   |"}});
      appendLine(out, {{kAsciiRule}});
      appendLine(out,
                 {{"| "}, leftIn(planet, 29), {"|             |              |             |"}});
    },
    [](OutputFile& out, const EmpireRow& row) {
      appendLine(out, {{"| "}, leftIn(row.name, 29), {"|"}, rightIn(row.score, 11), {"  | "},
                       rightIn(row.netWorth, 11), {"  | "}, rightIn(row.regions, 11), {" |"}});
      appendLine(out, {{"| Score\\Net Worth Per Region ->| ("}, rightIn(row.scorePerRegion, 9),
                       {") | ("}, rightIn(row.worthPerRegion, 10), {") |             |"}});
    },
    [](OutputFile& out) {
      appendLine(out, {{kAsciiRule}});
      appendLine(out, {{kAsciiTitleIndent}, {"Concept by Tavi Quorndale"}});
    },
};

// The horizontal border of the coloured table with its four corner or crossing characters.
std::string ansiBorder(std::string_view leftEnd, std::string_view line, std::string_view cross,
                       std::string_view rightEnd) {
  return cp437Line(std::string(leftEnd) + repeated(line, 32) + std::string(cross) +
                   repeated(line, 14) + std::string(cross) + repeated(line, 14) +
                   std::string(cross) + repeated(line, 13) + std::string(rightEnd));
}

// The fixed pieces of the coloured bulletin in code page 437.
struct AnsiPieces {
  std::string title1 = cp437Line("ESC[1;35m" + std::string(26, ' ') + std::string(identity::kTitle) +
                                 " ESC[37m" + std::string(identity::kVersion));
  std::string title2 = cp437Line("ESC[1;32m" + std::string(28, ' ') + "League Stats Bulletin");
  std::string top = cp437Line("ESC[0;34m") + ansiBorder("╒", "═", "╤", "╕");
  std::string middle = ansiBorder("├", "─", "┼", "┤");
  std::string columns = cp437Line(
      "│ESC[1;34m    Planet/Player Names       ESC[0;34m  │ESC[1;33m     Score ESC[0;34m   "
      "│ESC[1;33m   Net Worth  ESC[0;34m│ESC[1;33m   Regions   ESC[0;34m│");
  std::string planetStart = cp437Line("ESC[0;34m│ESC[1;37m ");
  std::string planetEnd = cp437Line(" ESC[0;34m│              │              │             │");
  std::string nameStart = cp437Line("ESC[0;34m│ESC[32m  ");
  std::string scoreStart = cp437Line("ESC[34m│ESC[33m ");
  std::string worthStart = cp437Line("ESC[34m  │ESC[33m ");
  std::string regionsStart = cp437Line("ESC[34m  │ESC[33m");
  std::string empireEnd = cp437Line("ESC[34m  │");
  std::string ratioStart =
      cp437Line("│ESC[37m  Score/Net Worth Per Region -> ESC[34m│ESC[31m (ESC[37m");
  std::string ratioMiddle = cp437Line("ESC[31m) ESC[34m│ESC[31m (ESC[37m");
  std::string ratioEnd = cp437Line("ESC[31m)ESC[34m │           ESC[34m  │");
  std::string bottom =
      cp437Line("ESC[0;34m") + ansiBorder("└", "─", "┴", "┘") + cp437Line("ESC[37m");
  std::string footer = cp437Line("ESC[1;37m" + std::string(27, ' ') + "Concept by Tavi Quorndale");
};

const AnsiPieces& ansi() {
  static const AnsiPieces pieces;
  return pieces;
}

const Layout kAnsi = {
    kAnsiBulletin,
    [](OutputFile& out) {
      appendLine(out, {{ansi().title1}});
      appendLine(out, {{ansi().title2}});
      appendLine(out, {{ansi().top}});
    },
    [](OutputFile& out, std::string_view planet) {
      appendLine(out, {{ansi().middle}});
      appendLine(out, {{ansi().columns}});
      appendLine(out, {{ansi().middle}});
      appendLine(out, {{ansi().planetStart}, leftIn(planet, 30), {ansi().planetEnd}});
    },
    [](OutputFile& out, const EmpireRow& row) {
      const AnsiPieces& p = ansi();
      appendLine(out, {{p.nameStart}, leftIn(row.name, 30), {p.scoreStart}, rightIn(row.score, 11),
                       {p.worthStart}, rightIn(row.netWorth, 11), {p.regionsStart},
                       rightIn(row.regions, 11), {p.empireEnd}});
      appendLine(out, {{p.ratioStart}, rightIn(row.scorePerRegion, 10), {p.ratioMiddle},
                       rightIn(row.worthPerRegion, 10), {p.ratioEnd}});
    },
    [](OutputFile& out) {
      appendLine(out, {{ansi().bottom}});
      appendLine(out, {{ansi().footer}});
    },
};

// Every complete combination of the empire's lines in the other four lists, in file order.
void addEmpireBlocks(OutputFile& out, const Layout& layout, const PlayerLists& lists,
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
          layout.empire(out, row);
          blockDone(out);
        }
      }
    }
  }
}

// One bulletin: the title, a block per node record, the closing; nothing without a node list.
void writeBulletin(const Layout& layout, const Progress& progress, const LeagueFiles& files) {
  if (!files.nodeList) return;
  OutputFile out{.path = std::string(layout.path)};
  layout.title(out);
  finish(out);
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    progress.updating(nameLine);
    layout.planetHeading(out, nameLine);
    blockDone(out);
    if (files.players) {
      const std::string planet = text::trim(nameLine);
      for (const StandingsLine* scoreLine :
           scorelist::playersOfPlanet(files.players->score, planet))
        addEmpireBlocks(out, layout, *files.players, planet, *scoreLine);
    }
    return true;
  });
  layout.closing(out);
  finish(out);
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
  const RebuildLock lock;
  progress.starting("Creating ASC Zor Stats Bulletin...");
  const config::Config directories = config::readDirectories();
  const LeagueFiles files = readLeagueFiles(directories.gameDir);
  if (files.nodeList) {
    dos::removeIfExists(kAnsiBulletin);
    dos::removeIfExists(kAsciiBulletin);
    writeAsciiBulletin(progress, files);
  } else {
    progress.printLine(std::string(nodelist::kFileName) + " does not exist!");
  }
  progress.color(kGrey);

  progress.starting("Creating ANSI Zor Stats Bulletin...");
  writeAnsiBulletin(progress, files);
  progress.color(kGrey);
}

void runLeagueBulletins() { writeLeagueBulletins(localProgress()); }

}  // namespace bulletins
