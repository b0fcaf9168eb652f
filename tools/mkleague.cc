// mkleague: writes a synthetic ZOR league of any size into a directory, for the sample and tests.
//
// Usage: mkleague DIR [--planets N] [--empires N[,N...]] [--version 950|960] [--seed S]
//                     [--awkward] [--spy-all] [--routes full|none]
//
// The same options always give the same bytes. DIR is the door directory:
//   DIR/ZODOOR.CFG    door directory ".", game directory "ZOR", game data directory "ZOR\DATA"
//   DIR/ZONODES.DAT   one seven-line record per planet, numbered 1, 2, 3...
//   DIR/ROUTES.LST    routes between every two BBSs along a tree rooted at BBS #1 (n to n / 2);
//                     left out with --routes none
//   DIR/HELP.ANS      the door's own help screen, which the packages ship
//   DIR/ZOR/          the eleven score lists (BBSREG.TXT...) and their pictures (bbsreg.ans...);
//                     list values start in column 38, numbers after the blank that stands for
//                     their sign, as the game prints them
//   DIR/ZOR/DATA/     PLANET.ZOR and SPY.ZO in the layout of the chosen game version
// --empires gives the empires of planet 1, 2, 3... (the list is repeated as needed); a planet's
// empires fill its slots from A. Without --spy-all about half of the empires have a spy report;
// with it every empire has one. Empty name fields are blanks; unread bytes of the binary files
// and every field of a record without report hold noise.
//
// --awkward (needs 3 planets; planets 1, 2 and 3 get at least 6, 5 and 4 empires) plants:
//   Planet 1 "The Thirtieth Meridian Network" (30 characters)
//     A "Grand Armada": net worth "44,040,000" with thousands commas in PLYWORTH.TXT, 10
//       characters, the leader there (the leader look-up sees 9); as a number it is the digits
//       before the first comma. Planet 1 leads BBSWORTH.TXT, whose values all carry commas.
//       Spy report.
//     B "Twin Comets": the same name as planet 2 slot B, the same forces and 500 more agents,
//       so it is the first line of the two in every list; a report.
//     C name field "Red Tide", CR, "GARBAGE": the name is "Red Tide"; a report.
//     D "Night Owls", a report; planet 3 slot A is "NIGHT OWLS" (case only), a report.
//     E "Ghost Fleet" followed by NUL bytes; its report flag is 65536 (only the third byte set).
//     F "Starlight Crusade Corps", a name that fills all 23 bytes.
//   Planet 2 "The Long Distance Relay of Farther Shore" (40 characters; cut to 30 in the
//   planet lists, whole in the node list and in the player lists' planet field)
//     A "Dusk Raiders"; planet 3 slot B is "  Dusk Raiders" (blanks only), a report.
//     B "Twin Comets", the smaller of the two (so the last line of the two); a report.
//     C name field "Sand", NUL, "Vipers", NULs: the name is "SandVipers" as the lists print it.
//     D name field "Iron Wolves", byte 26, "LEFTOVER": the name is "Iron Wolves"; a report.
//     E "Stray Lanterns": its planet field in the player lists is the planet's name in capitals.
//     X (slot 24) holds a spy report of an empty slot (name field all NULs) when the planet
//       has fewer than 24 empires: no name, no net worth.
//   Planet 3: node name line "  Quiet Harbor  " (blanks at both ends), "Quiet Harbor" elsewhere;
//     its REGPLAY.TXT line ends right after the name (no value).
//     C "Half Measures": PLYWORTH.TXT value odd whole + ".5" (rounds up), PLYREG.TXT value
//       even whole + ".5" (rounds down); a report.
//     D "Lone Drifter": its PLYSCORE.TXT line ends right after the value (no planet field).
//   Also: BBSSCORE.TXT ends with an empty line; the net worth per region list is stored as
//   "worthreg.txt" (lower case); ZODOOR.CFG value lines carry a trailing word ("12.5 per tank");
//   ROUTES.LST has a "to BBS #2" line in lower case in BBS #1's group, blanks around "->" in
//   the route from 2 to 3, and a last heading "Routing Table" too short to hold a number.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/mkleague.h"

namespace {

int usage(const char* message) {
  if (message) std::fprintf(stderr, "mkleague: %s\n", message);
  std::fprintf(stderr,
               "Usage: mkleague DIR [--planets 1-255] [--empires N[,N...]] [--version 950|960]\n"
               "                    [--seed S] [--awkward] [--spy-all] [--routes full|none]\n");
  return 2;
}

// A whole number from lo to hi, or false.
bool parseNumber(const char* text, long lo, long hi, long& out) {
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text, &end, 10);
  if (!*text || *end || errno || value < lo || value > hi) return false;
  out = value;
  return true;
}

bool parseEmpires(const std::string& text, std::vector<int>& out) {
  out.clear();
  size_t start = 0;
  while (true) {
    size_t comma = text.find(',', start);
    std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    long value;
    if (!parseNumber(piece.c_str(), 0, 25, value)) return false;
    out.push_back(static_cast<int>(value));
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  league::Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    long number;
    if (arg == "--planets") {
      const char* v = value();
      if (!v || !parseNumber(v, 1, 255, number)) return usage("--planets takes 1 to 255");
      options.planets = static_cast<int>(number);
    } else if (arg == "--empires") {
      const char* v = value();
      if (!v || !parseEmpires(v, options.empires)) return usage("--empires takes numbers 0 to 25, comma separated");
    } else if (arg == "--version") {
      const char* v = value();
      if (!v || (std::strcmp(v, "950") != 0 && std::strcmp(v, "960") != 0)) return usage("--version takes 950 or 960");
      options.version = std::atoi(v);
    } else if (arg == "--seed") {
      const char* v = value();
      char* end = nullptr;
      if (!v || !*v || (options.seed = std::strtoull(v, &end, 10), *end)) return usage("--seed takes a whole number");
    } else if (arg == "--awkward") {
      options.awkward = true;
    } else if (arg == "--spy-all") {
      options.spyAll = true;
    } else if (arg == "--routes") {
      const char* v = value();
      if (!v || (std::strcmp(v, "full") != 0 && std::strcmp(v, "none") != 0)) return usage("--routes takes full or none");
      options.routes = std::strcmp(v, "full") == 0;
    } else if (arg == "-h" || arg == "--help") {
      return usage(nullptr);
    } else if (arg.rfind("--", 0) == 0 || !options.dir.empty()) {
      return usage(("unknown argument " + arg).c_str());
    } else {
      options.dir = arg;
    }
  }
  if (options.dir.empty()) return usage("no directory given");
  if (options.awkward && options.planets < 3) return usage("--awkward needs at least 3 planets");
  std::string error;
  if (!league::writeLeague(league::makeLeague(options), error)) {
    std::fprintf(stderr, "mkleague: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
