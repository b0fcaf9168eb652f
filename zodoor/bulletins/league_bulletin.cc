// The league stats bulletin: ZODOOR.ASC and ZODOOR.ANS, one table block per planet of the node
// list with the planet's empires from the player lists.
#include "zodoor/bulletins/league_bulletin.h"

#include <optional>
#include <string>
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
#include "zodoor/gamefiles/scorelist.h"

namespace bulletins {

namespace {

constexpr std::string_view kEndOfLine = "\r\n";
constexpr int kGrey = 7;

using ansi::Colour;

// The bulletin's inputs, each file read once for both bulletins.
struct LeagueFiles {
  std::optional<std::string> nodeList;                  // ZONODES.DAT; nullopt when absent
  std::optional<scorelist::PlayersWithValues> players;  // nullopt when any list is absent
};

// The empire rows of every node record, found once for both bulletins: a row of EmpireValues
// for every complete combination of an empire's lines in the lists.
struct EmpireRows {
  std::vector<std::string_view> values;  // row after row, node after node
  std::vector<size_t> ends;              // of each node's rows in values
};

// ZONODES.DAT from the current directory and the player lists from the game directory.
LeagueFiles readLeagueFiles(std::string_view gameDir) {
  LeagueFiles files;
  files.nodeList = nodelist::readNodeList();
  if (!files.nodeList) return files;
  files.players = scorelist::readPlayersWithValues(gameDir, kPlayersList, kOtherPlayerLists);
  return files;
}

// A code page 437 line-drawing character written times times in a row.
std::string glyph(unsigned char c, size_t times = 1) {
  return std::string(times, static_cast<char>(c));
}

// The values of a planet's heading and of an empire's rows.
enum PlanetValue { kPlanet };
enum EmpireValue { kName, kScore, kRegions, kNetWorth, kScorePerRegion, kWorthPerRegion, kValues };
// A row of the lists is the name, the score and a value of each other list.
static_assert(kValues == 2 + std::size(kOtherPlayerLists));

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

// One bulletin: the title, a block per node record (the planet name line, in node-list order,
// and the planet's empires in PLYSCORE.TXT), the closing.
void writeBulletin(const Layout& layout, const Progress& progress, const LeagueFiles& files,
                   const EmpireRows& rows, OutputFile& out) {
  out.path = layout.path;
  size_t node = 0, at = 0;
  writeLines(out, layout.title);
  finish(out);
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    progress.updating(nameLine);
    writeLines(out, layout.planetHeading, &nameLine);
    blockDone(out);
    for (const size_t end = rows.ends[node++]; at != end; at += kValues) {
      writeLines(out, layout.empire, rows.values.data() + at);
      blockDone(out);
    }
    return true;
  });
  writeLines(out, layout.closing);
  done(out);
}

// The rows of each node record's planet; none without the player lists.
EmpireRows empireRows(const LeagueFiles& files) {
  EmpireRows rows;
  nodelist::forEachNode(*files.nodeList, [&](std::string_view, std::string_view nameLine) {
    if (files.players) scorelist::rowsOfPlanet(*files.players, nameLine, rows.values);
    rows.ends.push_back(rows.values.size());
    return true;
  });
  return rows;
}

// How a file's stamp goes into a line: as it is, or for a build's record of what it read.
enum class StampFor { kNow, kRecord };

// The line of a file in a build record: its name, size and time, or "-" when it is missing. In a
// record, a file whose stamp is not settled may be written again unseen after the build read it:
// its line is marked, so that it matches no stamp of the file and the next update builds again.
std::string stampLine(std::string_view name, const std::string& path,
                      StampFor use = StampFor::kNow) {
  const std::optional<dos::FileStamp> stamp = dos::fileStamp(path);
  std::string line(name);
  line += stamp ? " " + std::to_string(stamp->size) + " " + std::to_string(stamp->modified) : " -";
  if (stamp && use == StampFor::kRecord && !dos::stampSettled(*stamp)) line += " unsettled";
  return line + "\r\n";
}

// The program that builds, and the files a build reads, as they are now.
std::string inputsStamp(std::string_view gameDir, StampFor use = StampFor::kNow) {
  std::string stamp = std::string(identity::kTitleAndVersion) + "\r\n";
  stamp += stampLine(config::kFileName, config::kFileName, use);
  stamp += stampLine(nodelist::kFileName, std::string(nodelist::kFileName), use);
  for (std::string_view list : kPlayerLists)
    stamp += stampLine(list, scorelist::listPath(gameDir, list), use);
  return stamp;
}

// The bulletins as they are now.
std::string outputsStamp() {
  return stampLine(kAsciiBulletin, std::string(kAsciiBulletin)) +
         stampLine(kAnsiBulletin, std::string(kAnsiBulletin));
}

// What a build wrote from, and the stamp of its inputs taken before they were read.
struct Build {
  LeagueResult result;
  std::string inputs;
};

// Both bulletins rebuilt from scratch: the ASCII one, then the ANSI one, each put in place whole;
// a missing node list is reported and leaves the old files alone.
Build rebuild(const Progress& progress) {
  progress.starting("Creating ASC Zor Stats Bulletin...");
  const config::Config directories = config::readDirectories();
  std::string inputs = inputsStamp(directories.gameDir, StampFor::kRecord);
  const LeagueFiles files = readLeagueFiles(directories.gameDir);
  const EmpireRows rows = files.nodeList ? empireRows(files) : EmpireRows{};
  // One buffer serves the two bulletins in turn.
  OutputFile out;
  if (files.nodeList) {
    writeBulletin(asciiLayout(), progress, files, rows, out);
  } else {
    tellMissing(progress, nodelist::kFileName);
  }
  progress.color(kGrey);

  progress.starting("Creating ANSI Zor Stats Bulletin...");
  if (files.nodeList) writeBulletin(ansiLayout(), progress, files, rows, out);
  progress.color(kGrey);
  if (!files.nodeList) return {LeagueResult::kNoNodeList, std::move(inputs)};
  return {files.players ? LeagueResult::kWritten : LeagueResult::kNoEmpires, std::move(inputs)};
}

// A rebuild, recorded with the bulletins it wrote unless the node list is missing.
LeagueResult rebuildAndRecord(const Progress& progress) {
  const Build built = rebuild(progress);
  if (built.result != LeagueResult::kNoNodeList) {
    dos::ReplacingFile record(kBuiltFrom);
    record.appendOrFail(built.inputs + outputsStamp());
    record.replaceOrFail();
  }
  return built.result;
}

}  // namespace

LeagueResult writeLeagueBulletins(const Progress& progress) {
  const RebuildLock lock;
  return rebuildAndRecord(progress);
}

void updateLeagueBulletins(const Progress& progress) {
  ProgressLog log;
  {
    const RebuildLock lock;
    // Coming after another node's rebuild of the same inputs, this finds its record and shows
    // that rebuild's bulletins.
    const std::string inputs = inputsStamp(config::readDirectories().gameDir);
    // A record is a few short lines; anything longer is no record of a build.
    if (dos::readFile(kBuiltFrom, 4096) != inputs + outputsStamp())
      rebuildAndRecord(loggingProgress(log));
  }
  replay(log, progress);
}
}  // namespace bulletins
