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
#include "zodoor/bulletins/line_template.h"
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

// The values of a planet's heading and of an empire's rows.
enum PlanetValue { kPlanet };
enum EmpireValue { kName, kScore, kRegions, kNetWorth, kScorePerRegion, kWorthPerRegion, kValues };

// How one of the two bulletins draws its blocks, each a template of lines ended CR LF.
struct Layout {
  std::string_view path;
  LineTemplate title;
  LineTemplate planetHeading;  // with the planet name
  LineTemplate empire;         // with the EmpireValues
  LineTemplate closing;
};

LineTemplate lines(std::initializer_list<std::initializer_list<Piece>> lines) {
  return linesTemplate(lines, kEndOfLine);
}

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
        .title = lines({{text(titleIndent), text(identity::kTitleAndVersion)},
                        {text(std::string(29, ' ')), text("League Stats Bulletin")}}),
        .planetHeading = lines({{text(rule)},
                                {text(columns)},
                                {text(rule)},
                                {text("| "), leftIn(kPlanet, 29), text(planetEnd)}}),
        .empire =
            lines({{text("| "), leftIn(kName, 29), text("|"), rightIn(kScore, 11), text("  | "),
                    rightIn(kNetWorth, 11), text("  | "), rightIn(kRegions, 11), text(" |")},
                   {text("| Score\\Net Worth Per Region ->| ("), rightIn(kScorePerRegion, 9),
                    text(") | ("), rightIn(kWorthPerRegion, 10), text(") |             |")}}),
        .closing = lines({{text(rule)}, {text(titleIndent), text("Concept by Tavi Quorndale")}}),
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
    using namespace boxchar;
    const std::string side = glyph(kLight);
    const std::string blank14(14, ' ');
    const std::string middle = ansiBorder(kLightLeftJoint, kLightH, kCross, kLightRightJoint);
    return Layout{
        .path = kAnsiBulletin,
        .title = lines(
            {{setColour(Colour::LightMagenta),
              text(std::string(26, ' ') + std::string(identity::kTitle) + " "),
              setHue(Colour::White), text(identity::kVersion)},
             {setColour(Colour::LightGreen), text(std::string(28, ' ') + "League Stats Bulletin")},
             {setColour(Colour::Blue),
              text(ansiBorder(kDoubleHTopLeft, kDoubleH, kDoubleHTopJoint, kDoubleHTopRight))}}),
        .planetHeading = lines(
            {{text(middle)},
             {text(side), setColour(Colour::LightBlue), text("    Planet/Player Names       "),
              setColour(Colour::Blue), text("  " + side), setColour(Colour::Yellow),
              text("     Score "), setColour(Colour::Blue), text("   " + side),
              setColour(Colour::Yellow), text("   Net Worth  "), setColour(Colour::Blue),
              text(side), setColour(Colour::Yellow), text("   Regions   "), setColour(Colour::Blue),
              text(side)},
             {text(middle)},
             {setColour(Colour::Blue), text(side), setColour(Colour::White), text(" "),
              leftIn(kPlanet, 30), text(" "), setColour(Colour::Blue),
              text(side + blank14 + side + blank14 + side + std::string(13, ' ') + side)}}),
        .empire = lines({{setColour(Colour::Blue),
                          text(side),
                          setHue(Colour::Green),
                          text("  "),
                          leftIn(kName, 30),
                          setHue(Colour::Blue),
                          text(side),
                          setHue(Colour::Brown),
                          text(" "),
                          rightIn(kScore, 11),
                          setHue(Colour::Blue),
                          text("  " + side),
                          setHue(Colour::Brown),
                          text(" "),
                          rightIn(kNetWorth, 11),
                          setHue(Colour::Blue),
                          text("  " + side),
                          setHue(Colour::Brown),
                          rightIn(kRegions, 11),
                          setHue(Colour::Blue),
                          text("  " + side)},
                         {text(side),
                          setHue(Colour::LightGrey),
                          text("  Score/Net Worth Per Region -> "),
                          setHue(Colour::Blue),
                          text(side),
                          setHue(Colour::Red),
                          text(" ("),
                          setHue(Colour::LightGrey),
                          rightIn(kScorePerRegion, 10),
                          setHue(Colour::Red),
                          text(") "),
                          setHue(Colour::Blue),
                          text(side),
                          setHue(Colour::Red),
                          text(" ("),
                          setHue(Colour::LightGrey),
                          rightIn(kWorthPerRegion, 10),
                          setHue(Colour::Red),
                          text(")"),
                          setHue(Colour::Blue),
                          text(" " + side + std::string(11, ' ')),
                          setHue(Colour::Blue),
                          text("  " + side)}}),
        .closing = lines(
            {{setColour(Colour::Blue),
              text(ansiBorder(kLightBottomLeft, kLightH, kLightBottomJoint, kLightBottomRight)),
              setHue(Colour::LightGrey)},
             {setColour(Colour::White), text(std::string(27, ' ') + "Concept by Tavi Quorndale")}}),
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
    writeLines(out, layout.empire, values);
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
          writeLines(out, layout.empire, values);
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
  writeLines(out, layout.title);
  finish(out);
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    progress.updating(nameLine);
    writeLines(out, layout.planetHeading, &nameLine);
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
  writeLines(out, layout.closing);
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
