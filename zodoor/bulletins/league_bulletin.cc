// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#include "zodoor/bulletins/league_bulletin.h"

#include <array>
#include <vector>

#include "zodoor/base/config.h"
#include "zodoor/base/door_identity.h"
#include "zodoor/base/cp437.h"
#include "zodoor/base/dosfile.h"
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

// Lines written together, from their templates, and the bytes they take in all.
Lines linesOf(std::initializer_list<LineTemplate> templates) {
  Lines lines{templates, 0};
  for (const LineTemplate& line : lines.lines) lines.size += line.bytes.size();
  return lines;
}

// Appends the lines, each value fitted into the slots that name its place in values (none are
// needed for lines without slots).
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

// Every complete combination of the empire's lines in the four other lists, in file order of
// each list; an empire missing from any of them has no block.
void addEmpireBlocks(OutputFile& out, const Layout& layout, const PlayerLists& lists,
                     uint32_t scoreLine) {
  const uint32_t player = lists.table.playerOfLine[scoreLine];
  const scorelist::PlayerValues::Value* row = lists.values.row(player);
  bool single = true;
  for (size_t k = 0; k < std::size(kOtherPlayerLists); ++k) {
    if (row[k].size == scorelist::PlayerValues::kNoLine) return;
    single = single && row[k].more == 0;
  }
  const std::string_view line = lists.score.lines[scoreLine];
  std::string_view values[kValues];
  values[kName] = scorelist::nameField(line);
  values[kScore] = scorelist::valueField(line);
  if (single) {
    // One line in each list, as the game writes them: the one row that the loops below would
    // write, without their walk through each list's values, which costs the bulletin a fortieth
    // more instructions.
    for (size_t k = 0; k < std::size(kOtherPlayerLists); ++k)
      values[kRegions + k] = std::string_view(row[k].bytes, row[k].size);
    putLines(out, layout.empire, values);
    blockDone(out);
    return;
  }
  for (std::string_view regions : lists.values.of(player, 0)) {
    values[kRegions] = regions;
    for (std::string_view worth : lists.values.of(player, 1)) {
      values[kNetWorth] = worth;
      for (std::string_view scorePer : lists.values.of(player, 2)) {
        values[kScorePerRegion] = scorePer;
        for (std::string_view worthPer : lists.values.of(player, 3)) {
          values[kWorthPerRegion] = worthPer;
          putLines(out, layout.empire, values);
          blockDone(out);
        }
      }
    }
  }
}

// One bulletin: the title, a block per node record (the planet name line, in node-list order,
// and the planet's empires in PLYSCORE.TXT), the closing.
void writeBulletin(const Layout& layout, const Progress& progress, const LeagueFiles& files,
                   OutputFile& out) {
  out.path = layout.path;
  putLines(out, layout.title);
  finish(out);
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    progress.updating(nameLine);
    putLines(out, layout.planetHeading, &nameLine);
    blockDone(out);
    if (files.players) {
      const PlayerLists& lists = *files.players;
      const scorelist::Selection onPlanet = scorelist::playersOfPlanet(lists.score, nameLine);
      // The empires' lines and values lie anywhere in memory: asked for all at once, they
      // arrive together.
      for (const uint32_t* line = onPlanet.first; line != onPlanet.last; ++line) {
        __builtin_prefetch(lists.score.lines[*line].data() + 6);
        __builtin_prefetch(lists.values.row(lists.table.playerOfLine[*line]));
      }
      for (const uint32_t* line = onPlanet.first; line != onPlanet.last; ++line)
        addEmpireBlocks(out, layout, lists, *line);
    }
    return true;
  });
  putLines(out, layout.closing);
  done(out);
}

}  // namespace

LeagueFiles readLeagueFiles(std::string_view gameDir) {
  LeagueFiles files;
  files.nodeList = nodelist::readNodeList();
  if (!files.nodeList) return files;
  std::optional<scorelist::ScoreList> score = scorelist::readList(gameDir, scorelist::kPlyScore);
  if (!score) return files;
  PlayerLists players;
  players.score = std::move(*score);
  players.table = scorelist::playerTable(players.score);
  players.values = scorelist::playerValues(players.table, std::size(kOtherPlayerLists));
  // The four lists go through one buffer in turn.
  dos::LineBuffer buffer;
  for (size_t k = 0; k < std::size(kOtherPlayerLists); ++k)
    if (!scorelist::readPlayerValues(gameDir, kOtherPlayerLists[k], players.table, k,
                                     players.values, buffer))
      return files;
  files.players = std::move(players);
  return files;
}

void writeLeagueBulletins(const Progress& progress) {
  const RebuildLock lock;
  progress.starting("Creating ASC Zor Stats Bulletin...");
  const config::Config directories = config::readDirectories();
  const LeagueFiles files = readLeagueFiles(directories.gameDir);
  // One buffer serves the two bulletins in turn.
  OutputFile out;
  if (files.nodeList) {
    dos::removeIfExists(kAnsiBulletin);
    dos::removeIfExists(kAsciiBulletin);
    writeBulletin(asciiLayout(), progress, files, out);
  } else {
    progress.printLine(std::string(nodelist::kFileName) + " does not exist!");
  }
  progress.color(kGrey);

  // The coloured bulletin relies on the plain one having deleted the old pair.
  progress.starting("Creating ANSI Zor Stats Bulletin...");
  if (files.nodeList) writeBulletin(ansiLayout(), progress, files, out);
  progress.color(kGrey);
}

}  // namespace bulletins
