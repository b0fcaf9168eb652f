// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#include "zodoor/bulletins/league_bulletin.h"

#include <array>
#include <vector>

#include "zodoor/base/ansi.h"
#include "zodoor/base/box_chars.h"
#include "zodoor/base/config.h"
#include "zodoor/base/door_identity.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/bulletins/output_file.h"
#include "zodoor/bulletins/rebuild_lock.h"
#include "zodoor/gamefiles/nodelist.h"

namespace bulletins {

namespace {

constexpr std::string_view kEndOfLine = "\r\n";
constexpr int kGrey = 7;

using ansi::Colour;

// A code page 437 line-drawing character written times times in a row.
std::string glyph(unsigned char c, size_t times = 1) {
  return std::string(times, static_cast<char>(c));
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
        .empire = linesOf({lineOf({{"| "},
                                   leftIn(kName, 29),
                                   {"|"},
                                   rightIn(kScore, 11),
                                   {"  | "},
                                   rightIn(kNetWorth, 11),
                                   {"  | "},
                                   rightIn(kRegions, 11),
                                   {" |"}}),
                           lineOf({{"| Score\\Net Worth Per Region ->| ("},
                                   rightIn(kScorePerRegion, 9),
                                   {") | ("},
                                   rightIn(kWorthPerRegion, 10),
                                   {") |             |"}})}),
        .closing =
            linesOf({lineOf({{rule}}), lineOf({{titleIndent}, {"Concept by Tavi Quorndale"}})}),
    };
  }();
  return layout;
}

// The horizontal border of the coloured table with its four corner or crossing characters.
std::string ansiBorder(unsigned char leftEnd, unsigned char line, unsigned char cross,
                       unsigned char rightEnd) {
  return glyph(leftEnd) + glyph(line, 32) + glyph(cross) + glyph(line, 14) + glyph(cross) +
         glyph(line, 14) + glyph(cross) + glyph(line, 13) + glyph(rightEnd);
}

// The coloured table: blue lines, the names and figures in their colours. A hue alone keeps the
// brightness set before it, which is what the table's colours rely on.
const Layout& ansiLayout() {
  static const Layout layout = [] {
    using ansi::colour, ansi::hue;
    using namespace boxchar;
    const std::string side = glyph(kLight);
    const std::string middle = ansiBorder(kLightLeftJoint, kLightH, kCross, kLightRightJoint);
    const std::string title1 = colour(Colour::LightMagenta) + std::string(26, ' ') +
                               std::string(identity::kTitle) + " " + hue(Colour::White) +
                               std::string(identity::kVersion);
    const std::string title2 =
        colour(Colour::LightGreen) + std::string(28, ' ') + "League Stats Bulletin";
    const std::string top = colour(Colour::Blue) + ansiBorder(kDoubleHTopLeft, kDoubleH,
                                                              kDoubleHTopJoint, kDoubleHTopRight);
    const std::string columns =
        side + colour(Colour::LightBlue) + "    Planet/Player Names       " + colour(Colour::Blue) +
        "  " + side + colour(Colour::Yellow) + "     Score " + colour(Colour::Blue) + "   " + side +
        colour(Colour::Yellow) + "   Net Worth  " + colour(Colour::Blue) + side +
        colour(Colour::Yellow) + "   Regions   " + colour(Colour::Blue) + side;
    const std::string planetStart = colour(Colour::Blue) + side + colour(Colour::White) + " ";
    const std::string planetEnd = " " + colour(Colour::Blue) + side + std::string(14, ' ') + side +
                                  std::string(14, ' ') + side + std::string(13, ' ') + side;
    const std::string nameStart = colour(Colour::Blue) + side + hue(Colour::Green) + "  ";
    const std::string scoreStart = hue(Colour::Blue) + side + hue(Colour::Brown) + " ";
    const std::string worthStart = hue(Colour::Blue) + "  " + side + hue(Colour::Brown) + " ";
    const std::string regionsStart = hue(Colour::Blue) + "  " + side + hue(Colour::Brown);
    const std::string empireEnd = hue(Colour::Blue) + "  " + side;
    const std::string ratioStart = side + hue(Colour::LightGrey) +
                                   "  Score/Net Worth Per Region -> " + hue(Colour::Blue) + side +
                                   hue(Colour::Red) + " (" + hue(Colour::LightGrey);
    const std::string ratioMiddle = hue(Colour::Red) + ") " + hue(Colour::Blue) + side +
                                    hue(Colour::Red) + " (" + hue(Colour::LightGrey);
    const std::string ratioEnd = hue(Colour::Red) + ")" + hue(Colour::Blue) + " " + side +
                                 std::string(11, ' ') + hue(Colour::Blue) + "  " + side;
    const std::string bottom =
        colour(Colour::Blue) +
        ansiBorder(kLightBottomLeft, kLightH, kLightBottomJoint, kLightBottomRight) +
        hue(Colour::LightGrey);
    const std::string footer =
        colour(Colour::White) + std::string(27, ' ') + "Concept by Tavi Quorndale";
    return Layout{
        .path = kAnsiBulletin,
        .title = linesOf({lineOf({{title1}}), lineOf({{title2}}), lineOf({{top}})}),
        .planetHeading = linesOf({lineOf({{middle}}), lineOf({{columns}}), lineOf({{middle}}),
                                  lineOf({{planetStart}, leftIn(kPlanet, 30), {planetEnd}})}),
        .empire = linesOf({lineOf({{nameStart},
                                   leftIn(kName, 30),
                                   {scoreStart},
                                   rightIn(kScore, 11),
                                   {worthStart},
                                   rightIn(kNetWorth, 11),
                                   {regionsStart},
                                   rightIn(kRegions, 11),
                                   {empireEnd}}),
                           lineOf({{ratioStart},
                                   rightIn(kScorePerRegion, 10),
                                   {ratioMiddle},
                                   rightIn(kWorthPerRegion, 10),
                                   {ratioEnd}})}),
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
