// The run modes: chosen from the command tail, the batch modes run with their console lines.
#include "zodoor/modes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "zodoor/base/clock.h"
#include "zodoor/base/config.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/local_console.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/bulletins/progress.h"
#include "zodoor/bulletins/route_bulletin.h"
#include "zodoor/bulletins/spy_generator.h"
#include "zodoor/check.h"
#include "zodoor/console/door_tail.h"
#include "zodoor/console/dropfile.h"
#include "zodoor/door/visit.h"
#include "zodoor/gamefiles/gamedata.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/routelist.h"
#include "zodoor/gamefiles/scorelist.h"
#include "zodoor/gamefiles/spyfile.h"
#include "zodoor/modes_internal.h"
#include "zodoor/web/publish.h"

namespace modes {

namespace {

constexpr int kGrey = 7, kWhite = 15;

// The exit codes besides the fatal report's and a refused visit's 1, as the manual page lists
// them.
constexpr int kExitDone = 0;
constexpr int kExitUnknownWord = 2;     // the tail names no mode and no file, or -HTML no folder
constexpr int kExitNothingWritten = 3;  // a file or folder the mode reads is missing
constexpr int kExitProblemsFound = 4;   // CHECK found something to put right
constexpr int kExitPageNotWritten = 5;  // -HTML: a web page could not be written

// How a mode's work ended.
struct Ending {
  bool closingLines = true;  // the closing lines follow; without them the colour is grey again
  int exitCode = kExitDone;
};

// What the console shows once a mode's work is done.
struct Closing {
  bool clearFirst = false;  // on a cleared console
  int colour = -1;          // the lines' colour, grey again after them; -1: as the work left it
  std::span<const char* const> lines;
};

// A run mode: its words, and what the console shows around its work.
struct RunMode {
  std::string_view words[3];      // in capitals, the first one naming the mode; "" for no more
  const char* opening = nullptr;  // on the cleared console before the work; nullptr: none
  Ending (*work)() = nullptr;     // nullptr: only the closing lines
  Closing closing;
  std::string_view colourBulletin = {};  // the .ANS that -HTML makes a web page of; "": none
};

const char* const kHelpLines[] = {
    "Zor Stats Command Line Help.",
    "",
    "/ROUTEINFO = Creates ASCII/ANSI IP-Routes Bulletins.",
    "(Available for League Coordinators Only.)",
    "",
    "/BULL = Creates ASCII/ANSI League Stats Bulletins.",
    "",
    "/SPYDATA = Creates ASCII/ANSI Spy Bulletins.",
    "           Updates Spy Database .  Run after",
    "           processeing inbound packets. Also,",
    "           creates SPYDATA.DAT which is used ",
    "           by the Offline version of Zor Stats.",
    "           Please, make SPYDATA.DAT available",
    "           for download.",
    "",
};

// They follow whatever the generator printed, its error lines included.
const char* const kRouteClosing[] = {"", "ROUTES.ASC = ASCII Zor Stats IP-Routes Bulletin",
                                     "ROUTES.ANS = ANSI Zor Stats IP-Routes Bulletin"};
const char* const kLeagueClosing[] = {"", "Finished Creating/Updating Bulletins.  Enjoy!!", "",
                                      "ZODOOR.ASC = ASCII Zor Stats Bulletin",
                                      "ZODOOR.ANS = ANSI Zor Stats Bulletin"};
const char* const kSpyClosing[] = {"Spy Reports Updated...",
                                   "",
                                   "Bulletins Updated...",
                                   "",
                                   "SPYDATA.ASC = ASCII Spy Data Bulletin",
                                   "SPYDATA.ANS = ANSI Spy Data Bulletin",
                                   "SPYDATA.DAT = Database for Zor Stats Offline",
                                   "              version.  Please make available",
                                   "              for download.",
                                   ""};

// The sysop's line for an input that is missing, after the console lines the DOS screens had:
// the file or folder with its full path, and what to do.
constexpr Ending kNothingWritten = {.exitCode = kExitNothingWritten};

Ending noNodeList() {
  localcon::tellSysop(dos::fullPath(nodelist::kFileName) +
                      " does not exist, so nothing was written: copy the league's node list "
                      "from the league coordinator into " +
                      dos::fullPath(".") + ".");
  return kNothingWritten;
}

Ending routeWork() {
  switch (bulletins::writeRouteBulletin(bulletins::localProgress())) {
    case bulletins::RouteResult::kWritten:
      return {};
    case bulletins::RouteResult::kNoNodeList:
      return noNodeList();
    case bulletins::RouteResult::kNoRouteList:
      break;
  }
  localcon::tellSysop(dos::fullPath(routelist::kFileName) +
                      " does not exist, so nothing was written: the game writes the route list "
                      "at the league coordinator's BBS (BBS #1), the one BBS that runs "
                      "ROUTEINFO.");
  return kNothingWritten;
}

// Without a player list the bulletins list the planets alone: a missing game directory is the
// sysop's to put right, a list the game has not written (yet) is worth a warning.
Ending leagueWork() {
  switch (bulletins::writeLeagueBulletins(bulletins::localProgress())) {
    case bulletins::LeagueResult::kWritten:
      return {};
    case bulletins::LeagueResult::kNoNodeList:
      return noNodeList();
    case bulletins::LeagueResult::kNoEmpires:
      break;
  }
  const std::string gameDir = config::readDirectories().gameDir;
  const std::string folder = dos::fullPath(dos::hostPath(gameDir));
  if (!dos::exists(dos::hostPath(gameDir))) {
    localcon::tellSysop("The game directory " + folder +
                        " (line 10 of ZODOOR.CFG) does not exist, so the bulletins list the "
                        "planets without their empires: write the folder that holds the game's "
                        "score lists (PLYSCORE.TXT and the others) on line 10.");
    return kNothingWritten;
  }
  std::vector<std::string_view> missing;
  for (std::string_view list : bulletins::kPlayerLists)
    if (!scorelist::listExists(gameDir, list)) missing.push_back(list);
  // Not one list there is a folder the game does not write to (or a game not yet run): a night
  // the job should report, where one list missing is the game's to write next time.
  if (missing.size() == std::size(bulletins::kPlayerLists)) {
    localcon::tellSysop("No score list of the game (PLYSCORE.TXT and the others) is in " + folder +
                        " (line 10 of ZODOOR.CFG), so the bulletins list the planets without "
                        "their empires: write the folder the game writes its score lists in on "
                        "line 10, or run the game's nightly maintenance first.");
    return kNothingWritten;
  }
  for (std::string_view list : missing)
    localcon::tellSysop("Warning: " + dos::fullPath(scorelist::listPath(gameDir, list)) +
                        " does not exist, so the bulletins list the planets without their "
                        "empires; the game writes it in its nightly maintenance.");
  return {};
}

// What line N of ZODOOR.CFG holds that stopped the spy scan, and what to do about it.
std::string spyConfigurationProblem(const config::Config& cfg, int line) {
  const std::string at = "Line " + std::to_string(line) + " of ZODOOR.CFG: ";
  switch (line) {
    case 10:
      return at +
             dos::fullPath(scorelist::listPath(text::trim(cfg.gameDir), scorelist::kPlyWorth)) +
             " does not exist: write the game's folder, which holds its score lists";
    case 11:
      return at +
             dos::fullPath(
                 gamedata::gameDataPath({.dir = text::trim(cfg.gameDataDir)}, spyfile::kFileName)) +
             " does not exist: write the game's data folder, which holds SPY.ZO and PLANET.ZOR";
    case 20:
      return at + "\"" + cfg.version + "\" is no game version: write 950 or 960";
    default:
      return at + "the " + (line == 12 ? "agent" : "tank") +
             " value reads as 0: write the game's value";
  }
}

// A configuration error has deleted the old files, and the mode shows no closing lines.
Ending spyWork() {
  switch (bulletins::writeSpyDatabase(bulletins::localProgress())) {
    case bulletins::SpyScanResult::kDone:
      return {};
    case bulletins::SpyScanResult::kNoNodeList:
      return noNodeList();
    case bulletins::SpyScanResult::kConfigurationError:
      break;
  }
  const config::Config cfg = config::readAll();
  const std::optional<int> line = bulletins::configurationErrorLine(cfg);
  localcon::tellSysop((line ? spyConfigurationProblem(cfg, *line)
                            : std::string("ZODOOR.CFG changed during the run: zodoor CHECK "
                                          "says what it holds")) +
                      ". The spy bulletins are deleted and nothing was written.");
  return {.closingLines = false, .exitCode = kExitNothingWritten};
}

// The report of the door directory; it changes nothing.
Ending checkWork() {
  bool sound = true;
  for (const Finding& finding : checkDoorDirectory()) {
    localcon::printLine(finding.text);
    if (!finding.problem.empty()) {
      localcon::printLine("  PROBLEM: " + finding.problem);
      sound = false;
    }
  }
  localcon::printLine();
  localcon::printLine(sound ? "All is sound." : "Some things need putting right (above).");
  return {.exitCode = sound ? kExitDone : kExitProblemsFound};
}

// Tested in this order: of several mode words in the tail, the mode first here wins.
const RunMode kModes[] = {
    {.words = {"HELP", "?", "H"}, .closing = {.lines = kHelpLines}},
    {.words = {"CHECK"}, .work = checkWork, .closing = {}},
    {.words = {"ROUTEINFO"},
     .work = routeWork,
     .closing = {.lines = kRouteClosing},
     .colourBulletin = bulletins::kRouteAnsiBulletin},
    {.words = {"BULL"},
     .opening = "Gathering Stats Please Wait...",
     .work = leagueWork,
     .closing = {.lines = kLeagueClosing},
     .colourBulletin = bulletins::kAnsiBulletin},
    {.words = {"SPYDATA"},
     .opening = "Gathering Spy Reports Please Wait...",
     .work = spyWork,
     .closing = {.clearFirst = true, .colour = kWhite, .lines = kSpyClosing},
     .colourBulletin = bulletins::kSpyAnsiBulletin},
};

// The batch modes' options.
const BatchOption kBatchOptions[] = {
    {.name = "HTML",
     .takesValue = true,
     .apply =
         [](BatchOptions& options, std::string_view dir) {
           options.html = true;
           options.htmlDir = dir;
         }},
};

// "2026-12-30 00:15", local time.
std::string madeNow() {
  const clock_seam::LocalTime t = clock_seam::now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute);
  return text;
}

// -HTML: the folder's index written again; false, said on standard error, when it cannot be.
bool indexWritten(const std::string& dir) {
  if (web::writeIndex(dir)) return true;
  localcon::tellSysop("Cannot write the web index " +
                      dos::fullPath(dos::joinPath(dir, web::kIndexPage)) + ": " +
                      std::strerror(errno) + ".");
  return false;
}

// -HTML: the web page of the bulletin the mode made and the folder's index, into the folder.
int writeWebPages(const web::BulletinPage& bulletin, const std::string& dir) {
  const std::string page = dos::fullPath(dos::joinPath(dir, bulletin.page));
  if (!web::writeBulletinPage(dir, bulletin, madeNow())) {
    localcon::tellSysop("Cannot make the web page " + page + " of " +
                        std::string(bulletin.bulletin) + ": " + std::strerror(errno) +
                        ". The folder given to -HTML must exist and this user must be able to "
                        "write it.");
    return kExitPageNotWritten;
  }
  if (!indexWritten(dir)) return kExitPageNotWritten;
  localcon::printLine("Web page " + page + " and its index written.");
  return kExitDone;
}

// -HTML after a run that deleted the bulletin: its page out of the folder, and the index again.
void takeDownWebPage(const web::BulletinPage& bulletin, const std::string& dir) {
  const std::string page = dos::fullPath(dos::joinPath(dir, bulletin.page));
  if (!dos::exists(dos::joinPath(dir, bulletin.page))) return;
  if (!web::removeBulletinPage(dir, bulletin)) {
    localcon::tellSysop("Cannot delete the web page " + page + " of the deleted " +
                        std::string(bulletin.bulletin) + ": " + std::strerror(errno) + ".");
    return;
  }
  if (indexWritten(dir))
    localcon::printLine("Web page " + page + " deleted with its bulletin, and its index written.");
}

// The word without its one "/", "-" or "--" in front, in capitals.
std::string bareWord(std::string_view word) {
  if (word.starts_with("--")) {
    word.remove_prefix(2);
  } else if (word.starts_with('/') || word.starts_with('-')) {
    word.remove_prefix(1);
  }
  return text::upper(word);
}

const RunMode* modeNamed(std::string_view word) {
  for (const RunMode& mode : kModes)
    for (std::string_view w : mode.words)
      if (!w.empty() && w == word) return &mode;
  return nullptr;
}

// The mode words for a message: "HELP (or /?), CHECK, ROUTEINFO, BULL and SPYDATA".
std::string modeWordList() {
  std::string list;
  for (size_t i = 0; i < std::size(kModes); ++i) {
    if (i > 0) list += i + 1 == std::size(kModes) ? " and " : ", ";
    list += kModes[i].words[0];
    if (&kModes[i] == &kModes[0]) list += " (or /?)";
  }
  return list;
}

int runMode(const RunMode& mode, const BatchOptions& options) {
  localcon::clear();
  if (mode.opening) localcon::printLine(mode.opening);
  const Ending ending = mode.work ? mode.work() : Ending{};
  if (ending.closingLines) {
    const Closing& closing = mode.closing;
    if (closing.clearFirst) localcon::clear();
    if (closing.colour >= 0) localcon::color(closing.colour, 0);
    for (const char* line : closing.lines) localcon::printLine(line);
    if (closing.colour >= 0) localcon::color(kGrey, 0);
  } else {
    localcon::color(kGrey, 0);
  }
  const web::BulletinPage* page = web::bulletinPage(mode.colourBulletin);
  if (!options.html || !page) return ending.exitCode;
  if (ending.exitCode == kExitDone) return writeWebPages(*page, options.htmlDir);
  // A failed run leaves the page as it leaves the bulletin: kept beside the old bulletin, taken
  // down with one the run deleted (SPYDATA at a configuration error), so that the web shows no
  // bulletin the BBS no longer has.
  if (!dos::exists(page->bulletin)) takeDownWebPage(*page, options.htmlDir);
  return ending.exitCode;
}

}  // namespace

TailRequest readTail(std::string_view tail, std::span<const BatchOption> options) {
  TailRequest request;
  const RunMode* chosen = nullptr;
  const std::vector<std::string_view> words = console::tailWords(tail);
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string word = bareWord(words[i]);
    const bool optionLike = words[i].size() > 1 && (words[i][0] == '-' || words[i][0] == '/');
    const BatchOption* option = nullptr;
    for (const BatchOption& o : options)
      if (optionLike && o.name == word) option = &o;
    if (option) {
      std::string_view value;
      if (option->takesValue && i + 1 < words.size()) value = words[++i];
      if (option->apply) option->apply(request.options, value);
      continue;
    }
    const RunMode* mode = modeNamed(word);
    if (mode && (!chosen || mode < chosen)) chosen = mode;
  }
  if (chosen) {
    request.mode = chosen->words[0];
    return request;
  }
  // A path or a drop file's name is the door kit's to turn away, with its own reason; only a
  // word that names nothing here and holds no folder after its one "/" or "-" looks like a
  // mistyped mode word ("/BUL").
  const console::TailOptions door = console::parseTail(tail);
  const std::string& first = door.firstWord;
  if (!door.local && !first.empty() && bareWord(first).find_first_of("/\\") == std::string::npos &&
      !console::dropfile::isDropFileName(first) && !dos::exists(dos::hostPath(first)))
    request.unknownWord = first;
  return request;
}

int run(std::string_view tail) {
  const TailRequest request = readTail(tail, kBatchOptions);
  if (!request.unknownWord.empty()) {
    localcon::tellSysop(request.unknownWord + " is no mode word and no file here (" +
                        dos::fullPath(".") + "). The mode words are " + modeWordList() +
                        "; zodoor /? prints the help.");
    return kExitUnknownWord;
  }
  const RunMode* mode = modeNamed(request.mode);
  if (mode && request.options.html && request.options.htmlDir.empty()) {
    localcon::tellSysop(
        "-HTML needs the folder to write the web pages into, as in: zodoor BULL -HTML "
        "/var/www/league");
    return kExitUnknownWord;
  }
  if (!mode) visit::runDoorVisit(tail);
  const int exitCode = runMode(*mode, request.options);
  localcon::flush();
  return exitCode;
}

}  // namespace modes
