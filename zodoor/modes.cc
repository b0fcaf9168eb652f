// The run modes: chosen from the command tail, the batch modes run with their console lines.
#include "zodoor/modes.h"

#include <span>
#include <string>

#include "zodoor/base/local_console.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/bulletins/progress.h"
#include "zodoor/bulletins/route_bulletin.h"
#include "zodoor/bulletins/spy_generator.h"
#include "zodoor/door/visit.h"

namespace modes {

namespace {

constexpr int kGrey = 7, kWhite = 15;

// How a mode's work ended, for what the console shows after it.
enum class Ending {
  kDone,     // the closing lines follow
  kStopped,  // at a problem the work has reported: no closing lines, the colour grey again
};

// What the console shows once a mode's work is done.
struct Closing {
  bool clearFirst = false;  // on a cleared console
  int colour = -1;          // the lines' colour, grey again after them; -1: as the work left it
  std::span<const char* const> lines;
};

// A run mode: its words, and what the console shows around its work.
struct RunMode {
  std::string_view words[2];      // in capitals; the second one may be empty
  const char* opening = nullptr;  // on the cleared console before the work; nullptr: none
  Ending (*work)() = nullptr;     // nullptr: the closing lines are all the mode shows
  Closing closing;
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

Ending routeWork() {
  bulletins::writeRouteBulletin(bulletins::localProgress());
  return Ending::kDone;
}

Ending leagueWork() {
  bulletins::writeLeagueBulletins(bulletins::localProgress());
  return Ending::kDone;
}

// A configuration error leaves the files deleted and nothing to announce.
Ending spyWork() {
  return bulletins::writeSpyDatabase(bulletins::localProgress()) ==
                 bulletins::SpyScanResult::kConfigurationError
             ? Ending::kStopped
             : Ending::kDone;
}

// Tested in this order; the first mode whose word is found anywhere in the tail wins.
const RunMode kModes[] = {
    {.words = {"?", "HELP"}, .closing = {.lines = kHelpLines}},
    {.words = {"ROUTEINFO"}, .work = routeWork, .closing = {.lines = kRouteClosing}},
    {.words = {"BULL"},
     .opening = "Gathering Stats Please Wait...",
     .work = leagueWork,
     .closing = {.lines = kLeagueClosing}},
    {.words = {"SPYDATA"},
     .opening = "Gathering Spy Reports Please Wait...",
     .work = spyWork,
     .closing = {.clearFirst = true, .colour = kWhite, .lines = kSpyClosing}},
};

// The tail with leading blanks removed and a..z capitalised.
std::string normalizeTail(std::string_view tail) {
  size_t start = 0;
  while (start < tail.size() && (tail[start] == ' ' || tail[start] == '\t')) ++start;
  return text::upper(tail.substr(start));
}

// The first mode whose word the normalised tail contains; nullptr (the door) when none does.
const RunMode* selectMode(std::string_view tail) {
  std::string normal = normalizeTail(tail);
  for (const RunMode& mode : kModes)
    for (std::string_view word : mode.words)
      if (!word.empty() && normal.find(word) != std::string::npos) return &mode;
  return nullptr;
}

void runMode(const RunMode& mode) {
  localcon::clear();
  if (mode.opening) localcon::printLine(mode.opening);
  if (mode.work && mode.work() == Ending::kStopped) {
    localcon::color(kGrey, 0);
    return;
  }
  const Closing& closing = mode.closing;
  if (closing.clearFirst) localcon::clear();
  if (closing.colour >= 0) localcon::color(closing.colour, 0);
  for (const char* line : closing.lines) localcon::printLine(line);
  if (closing.colour >= 0) localcon::color(kGrey, 0);
}

}  // namespace

int run(std::string_view tail) {
  const RunMode* mode = selectMode(tail);
  if (!mode) visit::runDoorVisit(tail);
  runMode(*mode);
  localcon::flush();
  return 0;
}

}  // namespace modes
