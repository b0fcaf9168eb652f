// CHECK: the door directory as the modes and the door read it, each piece said sound or not.
#include "zodoor/check.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "zodoor/base/config.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/bulletins/route_bulletin.h"
#include "zodoor/bulletins/spy_generator.h"
#include "zodoor/gamefiles/gamedata.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/planetfile.h"
#include "zodoor/gamefiles/routelist.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"

namespace modes {

namespace {

namespace fs = std::filesystem;

// The least number of lines a complete ZODOOR.CFG has; a longer one passes too. With fewer, the
// lines that are there are still checked one by one.
constexpr size_t kConfigLines = 20;

// The game's score lists and what needs each; the standings pictures are their names in lower
// case with ".ans".
struct ScoreList {
  // Must contain a dot: checkScoreLists replaces the text from the last dot on to get the
  // picture's name, and std::string::replace throws when that position is npos.
  std::string_view name;
  // Goes straight before " read it" in the finding for a missing list, so it has to work as the
  // subject of that sentence.
  const char* readBy;
};
// The length of this table is also the total that checkScoreLists compares its counts with, so a
// new row needs no other change there.
const ScoreList kScoreLists[] = {
    {scorelist::kPlyScore, "BULL and the door"},
    {scorelist::kPlyReg, "BULL and the door"},
    {scorelist::kPlyWorth, "BULL, SPYDATA and the door"},
    {scorelist::kScoreReg, "BULL and the door"},
    {scorelist::kWorthReg, "BULL and the door"},
    {scorelist::kBbsScore, "the door"},
    {scorelist::kBbsReg, "the door"},
    {scorelist::kBbsWorth, "the door"},
    {scorelist::kScorePly, "the door"},
    {scorelist::kWorthPly, "the door"},
    {scorelist::kRegPlay, "the door"},
};

// The unit values of lines 12 to 19, in line order.
const char* const kUnitNames[] = {"agent",        "region", "carrier", "tank",
                                  "missile base", "jet",    "trooper", "commander"};
// Numbers of lines in ZODOOR.CFG, not indexes into kUnitNames: agent is entry 0 and tank entry 3,
// hence 12 + 0 and 12 + 3. They have to agree with the lines for which
// bulletins::configurationErrorLine refuses a value of 0.
constexpr size_t kAgentLine = 12, kTankLine = 15;

// One output file and the mode that makes it; the mode is printed after "zodoor " as the command
// to run.
struct Bulletin {
  std::string_view file;
  const char* mode;
};
const Bulletin kBulletins[] = {
    {bulletins::kAsciiBulletin, "BULL"},           {bulletins::kAnsiBulletin, "BULL"},
    {bulletins::kRouteAsciiBulletin, "ROUTEINFO"}, {bulletins::kRouteAnsiBulletin, "ROUTEINFO"},
    {bulletins::kSpyAsciiBulletin, "SPYDATA"},     {bulletins::kSpyAnsiBulletin, "SPYDATA"},
    {bulletins::kSpyDatabase, "SPYDATA"},
};

// How a finding names a line of ZODOOR.CFG: "Line 10, game directory: "C:\ZOR"".
std::string lineLabel(size_t number, std::string_view what, std::string_view line) {
  // The line is quoted untrimmed, so blanks at its ends show in the finding.
  return "Line " + std::to_string(number) + ", " + std::string(what) + ": \"" + std::string(line) +
         "\"";
}

// The error_code overload keeps a failed lookup from throwing: a path that cannot be examined
// counts as no folder, as an empty one does.
bool isFolder(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(fs::path(path), error);
}

// A line that holds a number: after blanks, a sign, then a digit, or a point and a digit.
bool holdsNumber(std::string_view line) {
  // Blanks are dropped wherever they stand, not just in front, so "- .5" is tested as "-.5" and "1
  // 2" as "12".
  std::string s;
  for (char c : line)
    if (c != ' ' && c != '\t') s += c;
  // Steps over at most one sign and then at most one point; what follows must be a digit. "-.5"
  // goes to index 2 and finds 5, "12abc" passes on its first digit, while "", "+" and "." fail on
  // the bounds test or the digit test.
  size_t i = s.starts_with('+') || s.starts_with('-') ? 1 : 0;
  if (i < s.size() && s[i] == '.') ++i;
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// "made 3 hours ago" and the like, from the file's time.
std::string age(const std::string& path) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(fs::path(path), error);
  if (error) return "made at a time that cannot be read";
  // The cast drops the part of a minute. A file time in the future gives zero or a negative count,
  // which the first test below reports as "made just now".
  const auto minutes =
      std::chrono::duration_cast<std::chrono::minutes>(fs::file_time_type::clock::now() - written)
          .count();
  auto ago = [](long long n, const char* unit) {
    return "made " + std::to_string(n) + " " + unit + (n == 1 ? "" : "s") + " ago";
  };
  if (minutes < 1) return "made just now";
  // Minutes run up to 119 and hours up to 47, each division rounding down: 120 minutes gives "2
  // hours", 179 still "2 hours", 2879 "47 hours" and 2880 "2 days". The singular is therefore met
  // for one minute alone.
  if (minutes < 120) return ago(minutes, "minute");
  if (minutes < 48 * 60) return ago(minutes / 60, "hour");
  return ago(minutes / (24 * 60), "day");
}

// Gathers the findings in the order the checks are made. An empty second part marks a finding as
// sound; a problem puts there what is wrong or what to do.
struct Check {
  std::vector<Finding> findings;
  void sound(std::string text) { findings.push_back({std::move(text), {}}); }
  void problem(std::string text, std::string what) {
    findings.push_back({std::move(text), std::move(what)});
  }
};

// A file that is there but cannot be read, in the folder given.
void cannotRead(Check& check, std::string_view name, const std::string& folder, int cause) {
  // cause is an errno value that the caller saved straight after its failed read.
  check.problem(std::string(name) + " in " + folder + " cannot be read by this user",
                dos::failureReason(cause) +
                    ": put the file itself there, readable by the user the BBS runs as");
}

// Whether the file at path can be read as the door and the modes read it (there, a regular
// file, open to this user): true when it can, false when it is not there; one that is there and
// cannot be read is told as a problem here, and nullopt.
std::optional<bool> readable(Check& check, std::string_view path, std::string_view name,
                             const std::string& folder) {
  // The callback ignores the bytes; what counts is whether the read succeeds, which tells more
  // than a test that the name exists.
  if (dos::forEachPiece(path, 1, [](std::string_view) { return false; })) return true;
  // Copied at once, because building the strings of a finding can overwrite errno.
  const int cause = errno;
  if (cause == ENOENT) return false;
  cannotRead(check, name, folder, cause);
  return std::nullopt;
}

// A configured folder (line 10 or 11), as the door uses it (the line as written) and as SPYDATA
// does (blanks at both ends removed); true when the door finds it.
bool checkFolder(Check& check, size_t number, const char* name, const std::string& line,
                 const char* holds) {
  // The result decides whether the caller goes on to the files inside the folder, so one wrong
  // path gives one problem and not another for each file under it.
  const std::string label = lineLabel(number, name, line);
  const std::string path = dos::hostPath(line);
  if (isFolder(path)) {
    check.sound(label + ", the folder " + dos::fullPath(path));
    return true;
  }
  // Reached when the line as written names no folder. If the trimmed text does, the blanks are the
  // whole cause, as with "C:\ZOR " for an existing C:\ZOR. The answer is still false, since the
  // door would not find the folder.
  if (text::trim(line) != line && isFolder(dos::hostPath(text::trim(line)))) {
    check.problem(label, "it has blanks at its ends, which BULL and the door keep: remove them");
    return false;
  }
  check.problem(label + ": the folder " + dos::fullPath(path) + " does not exist",
                std::string("write the folder that holds ") + holds);
  return false;
}

void checkScoreLists(Check& check, const std::string& gameDir) {
  const std::string folder = dos::fullPath(dos::hostPath(gameDir));
  size_t lists = 0, pictures = 0;
  for (const ScoreList& list : kScoreLists) {
    const std::optional<bool> listFound =
        readable(check, scorelist::listPath(gameDir, list.name), list.name, folder);
    // listFound has three states. An empty optional equals neither true nor false, so a list that
    // readable has already reported is not counted and gets no second finding.
    if (listFound == true) {
      ++lists;
    } else if (listFound == false) {
      check.problem(std::string(list.name) + " is not in " + folder,
                    std::string(list.readBy) +
                        " read it; the game writes it in its nightly maintenance (if the game "
                        "has run, line 10 names the wrong folder)");
    }
    // The whole name goes to lower case and its ending is replaced, so NAME.EXT becomes name.ans.
    // The case matters on a file system that distinguishes it.
    std::string picture = text::lower(list.name);
    picture.replace(picture.rfind('.'), std::string::npos, ".ans");
    const std::optional<bool> pictureFound =
        readable(check, dos::joinPath(gameDir, picture), picture, folder);
    if (pictureFound == true) {
      ++pictures;
    } else if (pictureFound == false) {
      check.problem(picture + " is not in " + folder,
                    "the door's standings menus show this picture of the game; it shows \"File "
                    "not found!\" without it (the game writes it beside " +
                        std::string(list.name) + ")");
    }
  }
  // The summary appears when the full set was found; otherwise the problems above name the lists
  // concerned. Lists and pictures are judged apart, so one set can be complete without the other.
  if (lists == std::size(kScoreLists))
    check.sound("Score lists: all " + std::to_string(lists) + " found in " + folder);
  if (pictures == std::size(kScoreLists))
    check.sound("Standings pictures: all " + std::to_string(pictures) + " found in " + folder);
}

void checkGameData(Check& check, const std::string& dataDir) {
  // The folder is enough to build the paths; the version is left unset here and judged by
  // checkVersion.
  const gamedata::GameData data{.dir = dataDir};
  for (std::string_view name : {planetfile::kFileName, spyfile::kFileName}) {
    const std::string folder = dos::fullPath(dos::hostPath(dataDir));
    const std::optional<bool> found =
        readable(check, gamedata::gameDataPath(data, name), name, folder);
    if (found == true) {
      check.sound(std::string(name) + ": found in " + folder);
    } else if (found == false) {
      check.problem(std::string(name) + " is not in " + folder,
                    "SPYDATA and the door's spy comparison read it; the game keeps it in its "
                    "data folder (line 11)");
    }
  }
}

void checkUnitValues(Check& check, const std::vector<std::string>& lines) {
  for (size_t i = 0; i < std::size(kUnitNames); ++i) {
    const size_t number = 12 + i;
    // A short file ends the loop quietly, as checkConfiguration has already reported the number of
    // lines.
    if (number > lines.size()) return;
    const std::string& line = lines[number - 1];
    const std::string label = lineLabel(number, std::string(kUnitNames[i]) + " value", line);
    const float value = config::unitValue(line);
    // Tested before the value, because a line without a number also reads as 0 and would otherwise
    // get the wrong advice, or on lines other than 12 and 15 pass as sound.
    if (!holdsNumber(line)) {
      check.problem(label, "it holds no number, so it reads as 0: write the game's " +
                               std::string(kUnitNames[i]) + " value");
    } else if (value == 0 && (number == kAgentLine || number == kTankLine)) {
      check.problem(label, "a value of 0 here stops SPYDATA (\"" +
                               bulletins::configurationErrorMessage(static_cast<int>(number)) +
                               "\") and the door's spy estimate: write the game's value");
    } else {
      // A written 0 on the other unit lines ends up here, since SPYDATA's own check refuses 0 for
      // agent and tank alone.
      check.sound(label + ", read as " + text::trim(text::numberText(value)));
    }
  }
}

void checkVersion(Check& check, const std::string& line) {
  const std::string label = lineLabel(20, "game version", line);
  // Tried first as written, the way the door takes it, then trimmed, the way SPYDATA does: "960 "
  // fails here and passes the next test, which shows that the blanks are at fault.
  if (gamedata::parseGameVersion(line)) {
    check.sound(label + ", the record layouts of version " + line);
  } else if (gamedata::parseGameVersion(text::trim(line))) {
    check.problem(label,
                  "it has blanks at its ends: SPYDATA takes it, but the door's spy "
                  "comparison then reads no report; remove them");
  } else {
    check.problem(label, "it is neither 950 nor 960: write the game's version");
  }
}

void checkConfiguration(Check& check, const std::string& here) {
  const std::string cfgPath = dos::resolve(config::kFileName);
  std::optional<std::string> bytes = dos::readFile(cfgPath, config::kMaxFileBytes);
  if (!bytes) {
    // Saved before any text is built, for the same reason as in readable.
    const int cause = errno;
    if (cause == ENOENT) {
      check.problem(std::string(config::kFileName) + " is not in " + here,
                    "run zodoor in the door directory that holds it, or copy the example "
                    "ZODOOR.CFG here and edit lines 9 to 20");
    } else {
      cannotRead(check, config::kFileName, here, cause);
    }
    // Without the file there are no lines to judge. The caller still goes on to the door's files
    // and the write test.
    return;
  }
  std::vector<std::string> lines = dos::splitLines(*bytes);
  // Not a reason to stop: the lines present are still checked below, each check skipping a line
  // that is missing.
  if (lines.size() < kConfigLines) {
    check.problem(std::string(config::kFileName) + " in " + here + " has " +
                      std::to_string(lines.size()) + " lines",
                  "the door and SPYDATA read 20 lines (BULL 10, ROUTEINFO 9): add the missing "
                  "ones as the example ZODOOR.CFG has them");
  } else {
    check.sound(std::string(config::kFileName) + " in " + here +
                ": lines 1 to 8 are not read, lines 9 to 20 are:");
  }
  // Takes the line number as people count it, from 1, and gives null past the end. The pointer
  // leads into lines, which must not change while it is in use.
  auto line = [&](size_t number) -> const std::string* {
    return number <= lines.size() ? &lines[number - 1] : nullptr;
  };
  if (const std::string* door = line(9))
    check.sound(lineLabel(9, "door directory", *door) +
                " (not used: the door works in the folder it is started in)");
  if (const std::string* gameDir = line(10)) {
    if (checkFolder(check, 10, "game directory", *gameDir, "the game's score lists"))
      checkScoreLists(check, *gameDir);
  }
  if (const std::string* dataDir = line(11)) {
    if (checkFolder(check, 11, "game data directory", *dataDir, "PLANET.ZOR and SPY.ZO"))
      checkGameData(check, *dataDir);
  }
  checkUnitValues(check, lines);
  if (const std::string* version = line(20)) checkVersion(check, *version);
}

void checkDoorFiles(Check& check, const std::string& here) {
  const std::optional<std::string> nodes =
      dos::readFile(nodelist::kFileName, nodelist::kMaxFileBytes);
  // Taken before forEachNode and the string building can disturb errno; it has meaning when nodes
  // is empty.
  const int nodesCause = errno;
  if (nodes) {
    size_t planets = 0;
    // Counts one for each node record, whatever its number; returning true asks for the next.
    nodelist::forEachNode(*nodes, [&](std::string_view, std::string_view) {
      ++planets;
      return true;
    });
    if (planets > 0) {
      check.sound(std::string(nodelist::kFileName) + ": " + std::to_string(planets) +
                  (planets == 1 ? " planet" : " planets"));
    } else {
      check.problem(std::string(nodelist::kFileName) + " holds no planet",
                    "copy the league's node list from the league coordinator here");
    }
  } else if (nodesCause != ENOENT) {
    cannotRead(check, nodelist::kFileName, here, nodesCause);
  } else {
    check.problem(std::string(nodelist::kFileName) + " is not in " + here,
                  "BULL, SPYDATA and ROUTEINFO read the league's node list: copy it from the "
                  "league coordinator here");
  }
  const std::optional<bool> routes =
      readable(check, routelist::kFileName, routelist::kFileName, here);
  if (routes == true) {
    // Whether found or absent, the route list is reported as sound, because a BBS other than the
    // coordinator's does without it. A list that is there but cannot be read is still a problem,
    // told by readable.
    check.sound(std::string(routelist::kFileName) + ": found (ROUTEINFO reads it)");
  } else if (routes == false) {
    check.sound(std::string(routelist::kFileName) +
                ": not here; only ROUTEINFO needs it, at the league coordinator's BBS (BBS #1), "
                "where the game writes it");
  }
  const std::optional<bool> help = readable(check, "HELP.ANS", "HELP.ANS", here);
  if (help == true) {
    check.sound("HELP.ANS: found (the door's H shows it)");
  } else if (help == false) {
    check.problem("HELP.ANS is not in " + here,
                  "the door's H shows \"File not found!\" without it: copy the door's own "
                  "HELP.ANS (in the examples of the package, beside the programs in the zip)");
  }
  for (const Bulletin& b : kBulletins) {
    const std::string path = dos::resolve(b.file);
    // A bulletin not yet made is no problem either. Should the file vanish between this test and
    // the reading of its time, age answers with its own text instead of throwing.
    if (dos::exists(path)) {
      check.sound(std::string(b.file) + ": " + age(path));
    } else {
      check.sound(std::string(b.file) + ": not made yet (zodoor " + b.mode + " makes it)");
    }
  }
}

// Whether this user may add files to the folder: a file made there and removed again (the
// bulletins, the report files and DFRAME.ERR all go there).
void checkWritable(Check& check, const std::string& here) {
  if (!dos::canMakeFileHere("ZOCHECK.$$$")) {
    // Read directly after the failed attempt, so that the finding gives the cause of that failure.
    const int cause = errno;
    check.problem("The door directory " + here + " cannot be written by this user (" +
                      std::strerror(cause) + ")",
                  "the bulletins, the callers' report files and DFRAME.ERR are written here: "
                  "let the user the BBS runs as write it");
    return;
  }
  check.sound("The door directory " + here +
              ": this user can write it; the user the BBS runs as must be able to as well");
}

}  // namespace

// Runs the three groups of checks one after another; a problem in one does not keep the next from
// running. The findings come back in that order, configuration first and the write test last.
std::vector<Finding> checkDoorDirectory() {
  Check check;
  const std::string here = dos::fullPath(".");
  checkConfiguration(check, here);
  checkDoorFiles(check, here);
  checkWritable(check, here);
  return check.findings;
}

}  // namespace modes
