// The run modes: chosen from the command tail, the batch modes run with their console lines.
#include "zodoor/modes.h"

#include "zodoor/base/local_console.h"
#include "zodoor/base/text.h"
#include "zodoor/bulletins/league_bulletin.h"
#include "zodoor/bulletins/route_bulletin.h"
#include "zodoor/bulletins/spy_generator.h"
#include "zodoor/door/visit.h"

namespace modes {

namespace {

struct ModeWord {
  const char* word;
  Mode mode;
};

// Tested in this order; the first word found anywhere in the tail wins.
const ModeWord kModeWords[] = {
    {"?", Mode::Help},
    {"HELP", Mode::Help},
    {"ROUTEINFO", Mode::RouteBulletin},
    {"BULL", Mode::LeagueBulletin},
    {"SPYDATA", Mode::SpyDatabase},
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

void printLines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) localcon::printLine(line);
}

void runHelp() {
  localcon::clear();
  for (const char* line : kHelpLines) localcon::printLine(line);
}

void runRouteMode() {
  localcon::clear();
  bulletins::runRouteBulletin();
  printLines({"", "ROUTES.ASC = ASCII Zor Stats IP-Routes Bulletin",
              "ROUTES.ANS = ANSI Zor Stats IP-Routes Bulletin"});
}

void runLeagueMode() {
  localcon::clear();
  localcon::printLine("Gathering Stats Please Wait...");
  bulletins::runLeagueBulletins();
  printLines({"", "Finished Creating/Updating Bulletins.  Enjoy!!", "",
              "ZODOOR.ASC = ASCII Zor Stats Bulletin", "ZODOOR.ANS = ANSI Zor Stats Bulletin"});
}

void runSpyMode() {
  localcon::clear();
  localcon::printLine("Gathering Spy Reports Please Wait...");
  if (!bulletins::runSpyGenerator()) return;
  localcon::clear();
  localcon::color(15, 0);
  printLines({"Spy Reports Updated...", "", "Bulletins Updated...", "",
              "SPYDATA.ASC = ASCII Spy Data Bulletin", "SPYDATA.ANS = ANSI Spy Data Bulletin",
              "SPYDATA.DAT = Database for Zor Stats Offline",
              "              version.  Please make available", "              for download.",
              ""});
  localcon::color(7, 0);
}

}  // namespace

std::string normalizeTail(std::string_view tail) {
  size_t start = 0;
  while (start < tail.size() && (tail[start] == ' ' || tail[start] == '\t')) ++start;
  return text::upper(tail.substr(start));
}

Mode selectMode(std::string_view tail) {
  std::string normal = normalizeTail(tail);
  for (const ModeWord& m : kModeWords)
    if (normal.find(m.word) != std::string::npos) return m.mode;
  return Mode::Door;
}

int run(std::string_view tail) {
  switch (selectMode(tail)) {
    case Mode::Help: runHelp(); break;
    case Mode::RouteBulletin: runRouteMode(); break;
    case Mode::LeagueBulletin: runLeagueMode(); break;
    case Mode::SpyDatabase: runSpyMode(); break;
    case Mode::Door: visit::runDoorVisit(tail);
  }
  localcon::flush();
  return 0;
}

}  // namespace modes
