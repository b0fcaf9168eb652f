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

constexpr std::string_view kEndOfLine = "\r\n";
constexpr int kGrey = 7;

// The code page 437 byte of each character of the box-drawing block, 0 where it has none.
constexpr char32_t kBoxDrawing = 0x2500;
const std::array<char, 128>& boxDrawingBytes() {
  static const std::array<char, 128> bytes = [] {
    std::array<char, 128> table{};
    for (int b = 128; b < 256; ++b) {
      const char32_t code = cp437::toUnicode(static_cast<unsigned char>(b));
      if (code >= kBoxDrawing && code < kBoxDrawing + 128)
        table[code - kBoxDrawing] = static_cast<char>(b);
    }
    return table;
  }();
  return bytes;
}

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
      if (code >= kBoxDrawing && code < kBoxDrawing + 128)
        if (const char b = boxDrawingBytes()[code - kBoxDrawing]) out += b;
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

// A line of fixed pieces and values fitted into columns (a value longer than its column is cut
// to its first characters), ended with CR LF. A value is named by its place in the values the
// line is written with.
struct Piece {
  std::string_view text = {};
  int value = -1;  // -1: the text as it is
  size_t width = 0;
  bool rightAligned = false;
};
Piece leftIn(int value, size_t width) { return {.value = value, .width = width}; }
Piece rightIn(int value, size_t width) {
  return {.value = value, .width = width, .rightAligned = true};
}

// A line made ready to write: its bytes with blanks where the values go, and their places.
struct LineTemplate {
  struct Slot {
    size_t offset, width;
    bool rightAligned;
    int value;
  };
  std::string bytes;
  std::vector<Slot> slots;
};
// Lines written together, with the bytes they take.
struct Lines {
  std::vector<LineTemplate> lines;
  size_t size = 0;
};

LineTemplate lineOf(std::initializer_list<Piece> pieces) {
  LineTemplate line;
  for (const Piece& piece : pieces) {
    if (piece.value < 0) {
      line.bytes += piece.text;
    } else {
      line.slots.push_back({line.bytes.size(), piece.width, piece.rightAligned, piece.value});
      line.bytes.append(piece.width, ' ');
    }
  }
  line.bytes += kEndOfLine;
  return line;
}

// Appends the lines with the values in their places.
Lines linesOf(std::initializer_list<LineTemplate> templates) {
  Lines lines{templates, 0};
  for (const LineTemplate& line : lines.lines) lines.size += line.bytes.size();
  return lines;
}

void putLines(OutputFile& out, const Lines& lines, const std::string_view* values = nullptr) {
  char* at = room(out, lines.size);
  for (const LineTemplate& line : lines.lines) {
    put(at, line.bytes);
    for (const LineTemplate::Slot& slot : line.slots) {
      const std::string_view value = values[slot.value].substr(0, slot.width);
      put(at + slot.offset + (slot.rightAligned ? slot.width - value.size() : 0), value);
    }
    at += line.bytes.size();
  }
  added(out, at);
}

// The values of a planet's heading and of an empire's rows.
enum PlanetValue { kPlanet };
enum EmpireValue { kName, kScore, kRegions, kNetWorth, kScorePerRegion, kWorthPerRegion, kValues };

// How one of the two bulletins draws its blocks.
struct Layout {
  std::string_view path;
  Lines title;
  Lines planetHeading;  // with the planet name
  Lines empire;         // with the EmpireValues
  Lines closing;
};

const Layout& asciiLayout() {
  static const Layout layout = [] {
    const std::string rule =
        "|------------------------------|-------------|--------------|-------------|";
    const std::string titleIndent(27, ' ');
    const std::string_view columns =
        "|    Planet/Player Names       |    Score    |   NetWorth   |   Regions   |";
    const std::string_view planetEnd = "|             |              |             |";
    return Layout{
        .path = kAsciiBulletin,
        .title = linesOf({lineOf({{titleIndent}, {identity::kTitleAndVersion}}),
                          lineOf({{std::string(29, ' ')}, {"League Stats Bulletin"}})}),
        .planetHeading = linesOf({lineOf({{rule}}), lineOf({{columns}}), lineOf({{rule}}),
                                  lineOf({{"| "}, leftIn(kPlanet, 29), {planetEnd}})}),
        .empire = linesOf(
            {lineOf({{"| "}, leftIn(kName, 29), {"|"}, rightIn(kScore, 11), {"  | "},
                     rightIn(kNetWorth, 11), {"  | "}, rightIn(kRegions, 11), {" |"}}),
             lineOf({{"| Score\\Net Worth Per Region ->| ("}, rightIn(kScorePerRegion, 9),
                     {") | ("}, rightIn(kWorthPerRegion, 10), {") |             |"}})}),
        .closing =
            linesOf({lineOf({{rule}}), lineOf({{titleIndent}, {"Concept by Tavi Quorndale"}})}),
    };
  }();
  return layout;
}

// The horizontal border of the coloured table with its four corner or crossing characters.
std::string ansiBorder(std::string_view leftEnd, std::string_view line, std::string_view cross,
                       std::string_view rightEnd) {
  return cp437Line(std::string(leftEnd) + repeated(line, 32) + std::string(cross) +
                   repeated(line, 14) + std::string(cross) + repeated(line, 14) +
                   std::string(cross) + repeated(line, 13) + std::string(rightEnd));
}

const Layout& ansiLayout() {
  static const Layout layout = [] {
    const std::string middle = ansiBorder("├", "─", "┼", "┤");
    // The patterns of the coloured lines, in code page 437 from here on.
    const auto c = [](std::string_view pattern) { return cp437Line(pattern); };
    const std::string title1 = c("ESC[1;35m" + std::string(26, ' ') +
                                 std::string(identity::kTitle) + " ESC[37m" +
                                 std::string(identity::kVersion));
    const std::string title2 = c("ESC[1;32m" + std::string(28, ' ') + "League Stats Bulletin");
    const std::string top = c("ESC[0;34m") + ansiBorder("╒", "═", "╤", "╕");
    const std::string columns = c(
        "│ESC[1;34m    Planet/Player Names       ESC[0;34m  │ESC[1;33m     Score ESC[0;34m   "
        "│ESC[1;33m   Net Worth  ESC[0;34m│ESC[1;33m   Regions   ESC[0;34m│");
    const std::string planetStart = c("ESC[0;34m│ESC[1;37m ");
    const std::string planetEnd = c(" ESC[0;34m│              │              │             │");
    const std::string nameStart = c("ESC[0;34m│ESC[32m  ");
    const std::string scoreStart = c("ESC[34m│ESC[33m ");
    const std::string worthStart = c("ESC[34m  │ESC[33m ");
    const std::string regionsStart = c("ESC[34m  │ESC[33m");
    const std::string empireEnd = c("ESC[34m  │");
    const std::string ratioStart =
        c("│ESC[37m  Score/Net Worth Per Region -> ESC[34m│ESC[31m (ESC[37m");
    const std::string ratioMiddle = c("ESC[31m) ESC[34m│ESC[31m (ESC[37m");
    const std::string ratioEnd = c("ESC[31m)ESC[34m │           ESC[34m  │");
    const std::string bottom = c("ESC[0;34m") + ansiBorder("└", "─", "┴", "┘") + c("ESC[37m");
    const std::string footer = c("ESC[1;37m" + std::string(27, ' ') + "Concept by Tavi Quorndale");
    return Layout{
        .path = kAnsiBulletin,
        .title = linesOf({lineOf({{title1}}), lineOf({{title2}}), lineOf({{top}})}),
        .planetHeading = linesOf({lineOf({{middle}}), lineOf({{columns}}), lineOf({{middle}}),
                                  lineOf({{planetStart}, leftIn(kPlanet, 30), {planetEnd}})}),
        .empire = linesOf({lineOf({{nameStart}, leftIn(kName, 30), {scoreStart},
                                   rightIn(kScore, 11), {worthStart}, rightIn(kNetWorth, 11),
                                   {regionsStart}, rightIn(kRegions, 11), {empireEnd}}),
                           lineOf({{ratioStart}, rightIn(kScorePerRegion, 10), {ratioMiddle},
                                   rightIn(kWorthPerRegion, 10), {ratioEnd}})}),
        .closing = linesOf({lineOf({{bottom}}), lineOf({{footer}})}),
    };
  }();
  return layout;
}

// The blocks of both bulletins: each node record's planet name line, in node-list order, and its
// empires, each with its lines in the four other lists (found once for the two bulletins); an
// empire gets a block for every complete combination of them.
struct LeagueBlocks {
  struct Planet {
    std::string_view nameLine;
    size_t firstEmpire, empireCount;
  };
  struct Empire {
    uint32_t scoreLine;  // its line of PLYSCORE.TXT
    uint32_t player;     // its player in the table of the lists
    // With one line in each list, as the game writes them, its one row's values, cut once for
    // both bulletins; otherwise empty, and each combination is cut as it is written.
    std::optional<std::array<std::string_view, kValues>> row;
  };
  std::vector<Planet> planets;
  std::vector<Empire> empires;
  scorelist::PlayerLines regions, netWorth, scorePerRegion, worthPerRegion;
};

LeagueBlocks leagueBlocks(const LeagueFiles& files) {
  LeagueBlocks blocks;
  std::optional<scorelist::PlayerTable> table;
  if (files.players) {
    const PlayerLists& lists = *files.players;
    table = scorelist::playerTable(lists.score);
    blocks.empires.reserve(lists.score.lines.size());
    blocks.regions = scorelist::playerLines(*table, lists.regions);
    blocks.netWorth = scorelist::playerLines(*table, lists.netWorth);
    blocks.scorePerRegion = scorelist::playerLines(*table, lists.scorePerRegion);
    blocks.worthPerRegion = scorelist::playerLines(*table, lists.worthPerRegion);
  }
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    const size_t first = blocks.empires.size();
    if (table) {
      // The empires of the planet in PLYSCORE.TXT; their planet and name are the planet's and
      // theirs, so their lines elsewhere are those of the table's player.
      const scorelist::Selection onPlanet =
          scorelist::playersOfPlanet(files.players->score, nameLine);
      for (const uint32_t* line = onPlanet.first; line != onPlanet.last; ++line) {
        const uint32_t player = table->playerOfLine[*line];
        const scorelist::PlayerLines* lists[] = {&blocks.regions, &blocks.netWorth,
                                                  &blocks.scorePerRegion, &blocks.worthPerRegion};
        bool complete = true, single = true;
        for (const scorelist::PlayerLines* lines : lists) {
          complete = complete && !lines->of(player).empty();
          single = single && complete && lines->isLast(lines->first[player] - 1);
        }
        if (!complete) continue;
        LeagueBlocks::Empire empire{*line, player, std::nullopt};
        if (single) {
          const std::string_view scoreLine = files.players->score.lines[*line];
          const auto valueOf = [&](const scorelist::PlayerLines& lines) {
            return scorelist::valueField(*lines.of(player).begin());
          };
          empire.row = {scorelist::nameField(scoreLine),     scorelist::valueField(scoreLine),
                        valueOf(blocks.regions),             valueOf(blocks.netWorth),
                        valueOf(blocks.scorePerRegion),      valueOf(blocks.worthPerRegion)};
        }
        blocks.empires.push_back(empire);
      }
    }
    blocks.planets.push_back({nameLine, first, blocks.empires.size() - first});
    return true;
  });
  return blocks;
}

// Every complete combination of the empire's lines, in file order of each list.
void addEmpireBlocks(OutputFile& out, const Layout& layout, const LeagueBlocks& blocks,
                     const PlayerLists& lists, const LeagueBlocks::Empire& empire) {
  if (empire.row) {
    putLines(out, layout.empire, empire.row->data());
    blockDone(out);
    return;
  }
  const std::string_view scoreLine = lists.score.lines[empire.scoreLine];
  std::string_view values[kValues];
  values[kName] = scorelist::nameField(scoreLine);
  values[kScore] = scorelist::valueField(scoreLine);
  for (std::string_view regions : blocks.regions.of(empire.player)) {
    values[kRegions] = scorelist::valueField(regions);
    for (std::string_view worth : blocks.netWorth.of(empire.player)) {
      values[kNetWorth] = scorelist::valueField(worth);
      for (std::string_view scorePer : blocks.scorePerRegion.of(empire.player)) {
        values[kScorePerRegion] = scorelist::valueField(scorePer);
        for (std::string_view worthPer : blocks.worthPerRegion.of(empire.player)) {
          values[kWorthPerRegion] = scorelist::valueField(worthPer);
          putLines(out, layout.empire, values);
          blockDone(out);
        }
      }
    }
  }
}

// One bulletin: the title, a block per node record, the closing.
void writeBulletin(const Layout& layout, const Progress& progress, const LeagueFiles& files,
                   const LeagueBlocks& blocks, OutputFile& out) {
  out.path = layout.path;
  putLines(out, layout.title);
  finish(out);
  for (const LeagueBlocks::Planet& planet : blocks.planets) {
    progress.updating(planet.nameLine);
    putLines(out, layout.planetHeading, &planet.nameLine);
    blockDone(out);
    for (size_t i = 0; i < planet.empireCount; ++i)
      addEmpireBlocks(out, layout, blocks, *files.players, blocks.empires[planet.firstEmpire + i]);
  }
  putLines(out, layout.closing);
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

void writeLeagueBulletins(const Progress& progress) {
  const RebuildLock lock;
  progress.starting("Creating ASC Zor Stats Bulletin...");
  const config::Config directories = config::readDirectories();
  const LeagueFiles files = readLeagueFiles(directories.gameDir);
  const LeagueBlocks blocks = files.nodeList ? leagueBlocks(files) : LeagueBlocks{};
  // One buffer serves the two bulletins in turn.
  OutputFile out;
  if (files.nodeList) {
    dos::removeIfExists(kAnsiBulletin);
    dos::removeIfExists(kAsciiBulletin);
    writeBulletin(asciiLayout(), progress, files, blocks, out);
  } else {
    progress.printLine(std::string(nodelist::kFileName) + " does not exist!");
  }
  progress.color(kGrey);

  // The coloured bulletin relies on the plain one having deleted the old pair.
  progress.starting("Creating ANSI Zor Stats Bulletin...");
  if (files.nodeList) writeBulletin(ansiLayout(), progress, files, blocks, out);
  progress.color(kGrey);
}

void runLeagueBulletins() { writeLeagueBulletins(localProgress()); }

}  // namespace bulletins
