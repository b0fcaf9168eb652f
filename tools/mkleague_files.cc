// Writers of the league's files: configuration, node list, score lists, pictures, planet and spy
// files, route list and help screen, each exactly in the layout the game and the sysop use.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/mkleague.h"

namespace league {
namespace {

constexpr const char* kGameDir = "ZOR";
constexpr const char* kGameDataDir = "ZOR/DATA";
constexpr const char* kGameDirLine = "ZOR";
constexpr const char* kGameDataDirLine = "ZOR\\DATA";
constexpr int kPlanetRecord = 1448;
constexpr int kSlots = 25;
constexpr int kNameField = 23;
constexpr int kEmpireEntry = 31;
const std::string kEsc = "\x1b";

// Accumulates DOS text: every line ends with CR LF.
struct DosText {
  std::string bytes;
  void line(const std::string& s) { bytes += s + "\r\n"; }
};

std::string leftFit(const std::string& s, size_t width) {
  return s.size() >= width ? s.substr(0, width) : s + std::string(width - s.size(), ' ');
}

std::string rightFit(const std::string& s, size_t width) {
  return s.size() >= width ? s.substr(0, width) : std::string(width - s.size(), ' ') + s;
}

std::string centred(const std::string& s, size_t width = 80) {
  return std::string(s.size() < width ? (width - s.size()) / 2 : 0, ' ') + s;
}

std::string repeat(const std::string& s, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += s;
  return out;
}

// a / b with two decimals, halves rounded up; "0.00" when b is 0.
std::string ratioText(int64_t a, int64_t b) {
  int64_t hundredths = b == 0 ? 0 : (a * 200 + b) / (2 * b);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%lld.%02lld", static_cast<long long>(hundredths / 100),
                static_cast<long long>(hundredths % 100));
  return buffer;
}

// A number as the game prints it into a list: a blank in front, where a minus sign would go.
std::string numeric(int64_t value) { return " " + std::to_string(value); }
std::string numeric(const std::string& digits) { return " " + digits; }

double ratioKey(int64_t a, int64_t b) { return b == 0 ? 0 : static_cast<double>(a) / b; }

bool writeFile(const std::string& path, const std::string& bytes, std::string& error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0) {
    error = path + ": " + std::strerror(errno);
    if (f) std::fclose(f);
    return false;
  }
  return true;
}

// The directory and any missing parents.
bool makeDir(const std::string& path, std::string& error) {
  for (size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
    std::string part = path.substr(0, end);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
      error = part + ": " + std::strerror(errno);
      return false;
    }
    if (end == std::string::npos) return true;
  }
}

// ---- score lists ---------------------------------------------------------------------------

enum class Cut { none, afterValue, afterName };

struct Entry {
  std::string name, value, planet;
  double key = 0;
  Cut cut = Cut::none;
};

struct ScoreList {
  const char* file;
  const char* picture;
  bool players;
  const char* title;
  const char* label;
};

const ScoreList kLists[] = {
    {"BBSREG.TXT", "bbsreg.ans", false, "Planets Ranked by Total Regions", "Regions"},
    {"BBSWORTH.TXT", "bbsworth.ans", false, "Planets Ranked by Total Net Worth", "Net Worth"},
    {"BBSSCORE.TXT", "bbsscore.ans", false, "Planets Ranked by Total Score", "Score"},
    {"WORTHPLY.TXT", "worthply.ans", false, "Planets Ranked by Net Worth Per Player", "Per Player"},
    {"SCOREPLY.TXT", "scoreply.ans", false, "Planets Ranked by Score Per Player", "Per Player"},
    {"REGPLAY.TXT", "regplay.ans", false, "Planets Ranked by Regions Per Player", "Per Player"},
    {"PLYREG.TXT", "plyreg.ans", true, "Empires Ranked by Regions Owned", "Regions"},
    {"WORTHREG.TXT", "worthreg.ans", true, "Empires Ranked by Net Worth Per Region", "Per Region"},
    {"SCOREREG.TXT", "scorereg.ans", true, "Empires Ranked by Score Per Region", "Per Region"},
    {"PLYWORTH.TXT", "plyworth.ans", true, "Empires Ranked by Net Worth", "Net Worth"},
    {"PLYSCORE.TXT", "plyscore.ans", true, "Empires Ranked by Score", "Score"},
};

// The entries of one list, unranked, in league order.
std::vector<Entry> entriesOf(const League& league, const std::string& file) {
  std::vector<Entry> entries;
  const bool awkward = league.options.awkward;
  for (const Planet& p : league.planets) {
    int64_t regions = 0, worth = 0, score = 0, players = static_cast<int64_t>(p.empires.size());
    for (const Empire& e : p.empires) {
      regions += e.regions;
      worth += e.netWorth;
      score += e.score;
      Entry x{e.name, "", e.planetField};
      if (file == "PLYREG.TXT") {
        x.value = e.regionsText.empty() ? numeric(e.regions) : e.regionsText;
        x.key = e.regionsKey;
      } else if (file == "WORTHREG.TXT") {
        x.value = numeric(ratioText(e.netWorth, e.regions));
        x.key = ratioKey(e.netWorth, e.regions);
      } else if (file == "SCOREREG.TXT") {
        x.value = numeric(ratioText(e.score, e.regions));
        x.key = ratioKey(e.score, e.regions);
      } else if (file == "PLYWORTH.TXT") {
        x.value = e.worthText.empty() ? numeric(e.netWorth) : e.worthText;
        x.key = e.worthKey;
      } else if (file == "PLYSCORE.TXT") {
        x.value = numeric(e.score);
        x.key = static_cast<double>(e.score);
        if (e.shortScoreLine) x.cut = Cut::afterValue;
      } else {
        continue;
      }
      entries.push_back(x);
    }
    Entry x{p.name, "", ""};
    if (file == "BBSREG.TXT") {
      x.value = numeric(regions);
      x.key = static_cast<double>(regions);
    } else if (file == "BBSWORTH.TXT") {
      x.value = awkward ? withCommas(worth) : numeric(worth);
      x.key = static_cast<double>(worth);
    } else if (file == "BBSSCORE.TXT") {
      x.value = numeric(score);
      x.key = static_cast<double>(score);
    } else if (file == "WORTHPLY.TXT") {
      x.value = numeric(ratioText(worth, players));
      x.key = ratioKey(worth, players);
    } else if (file == "SCOREPLY.TXT") {
      x.value = numeric(ratioText(score, players));
      x.key = ratioKey(score, players);
    } else if (file == "REGPLAY.TXT") {
      x.value = numeric(ratioText(regions, players));
      x.key = ratioKey(regions, players);
      if (p.shortRegPlayLine) x.cut = Cut::afterName;
    } else {
      continue;
    }
    entries.push_back(x);
  }
  // Highest first; equal figures keep league order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.key > b.key; });
  return entries;
}

// Rank in columns 2-4 (ranks past 999 keep their first three digits), name in 7-36, value from
// column 38 (left-aligned in 10 columns), planet from 52 on.
std::string entryLine(int rank, const Entry& e, bool players) {
  std::string line = " " + rightFit(std::to_string(rank).substr(0, 3), 3) + "  " + leftFit(e.name, 30);
  if (e.cut == Cut::afterName) {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  line += " " + leftFit(e.value, 10);
  if (e.cut == Cut::afterValue) return line.substr(0, 37 + e.value.size());
  if (players) line += "    " + e.planet;
  return line;
}

std::string scoreListText(const ScoreList& list, const std::vector<Entry>& entries, bool awkward) {
  DosText t;
  t.line(centred("Zor League Standings"));
  t.line(centred(list.title));
  t.line("");
  std::string heading = std::string(" Rank ") + leftFit(list.players ? "Empire Name" : "Planet Name", 30) +
                        " " + leftFit(list.label, 10);
  std::string rule = " ---- " + std::string(30, '-') + " " + std::string(10, '-');
  if (list.players) {
    heading += "    Planet";
    rule += "    " + std::string(30, '-');
  }
  t.line(heading);
  t.line(rule);
  int rank = 0;
  for (const Entry& e : entries) t.line(entryLine(++rank, e, list.players));
  if (awkward && std::strcmp(list.file, "BBSSCORE.TXT") == 0) t.line("");
  return t.bytes;
}

// The game's ready-made standings picture: the first fifteen entries in a double-line box.
std::string pictureText(const ScoreList& list, const std::vector<Entry>& entries) {
  const std::string margin(9, ' ');
  DosText t;
  t.bytes += kEsc + "[0m" + kEsc + "[2J";
  t.line(kEsc + "[1;35m" + centred("Zor League Standings"));
  t.line(kEsc + "[1;36m" + centred(list.title));
  t.line("");
  t.line(margin + kEsc + "[0;34m\xc9" + repeat("\xcd", 60) + "\xbb");
  for (size_t i = 0; i < entries.size() && i < 15; ++i) {
    const Entry& e = entries[i];
    std::string value = e.cut == Cut::afterName ? "" : e.value;
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    t.line(margin + kEsc + "[0;34m\xba" + kEsc + "[1;37m " + rightFit(std::to_string(i + 1), 3) + "  " +
           kEsc + "[0;32m" + leftFit(e.name, 30) + "  " + kEsc + "[1;33m" + rightFit(value, 10) +
           std::string(12, ' ') + kEsc + "[0;34m\xba");
  }
  t.line(margin + kEsc + "[0;34m\xc8" + repeat("\xcd", 60) + "\xbc" + kEsc + "[0m");
  return t.bytes;
}

// ---- configuration, node list, help ------------------------------------------------------------

std::string configText(const League& league) {
  const Planet& home = league.planets.front();
  DosText t;
  t.line(home.name);
  t.line("Sysop " + home.sysop);
  t.line("1");
  t.line("COM1");
  t.line("38400");
  t.line("LOCAL");
  t.line("");
  t.line("");
  t.line(".");
  t.line(kGameDirLine);
  t.line(kGameDataDirLine);
  for (const UnitValue& u : kUnitValues) t.line(league.options.awkward ? u.awkwardText : u.text);
  t.line(std::to_string(league.options.version));
  return t.bytes;
}

std::string nodeListText(const League& league) {
  DosText t;
  for (const Planet& p : league.planets) {
    t.line(std::to_string(p.number));
    t.line(p.nodeName);
    t.line("Sysop " + p.sysop);
    t.line(p.place);
    t.line("Phone 555-0" + std::to_string(100 + p.number));
    t.line("Baud 28800");
    t.line("Active");
  }
  return t.bytes;
}

// The door's own help screen, which the packages ship: what each key of the door does.
std::string helpText() {
  const std::string key = kEsc + "[1;33m", say = kEsc + "[0;37m";
  const std::string more = say + "       ";  // a key's second and third lines
  DosText t;
  t.bytes += kEsc + "[0m" + kEsc + "[2J";
  t.line(kEsc + "[1;36m" + centred("Zor Stats Door Help"));
  t.line(kEsc + "[0;34m" + repeat("\xc4", 79));
  t.line("");
  t.line(key + "  V  " + say + "View: the standings pictures of the players (P) and the planets (B),");
  t.line(more + "the spy database (D) and the league bulletin (L), brought up to date");
  t.line(more + "first when you answer Y.");
  t.line(key + "  S  " + say + "Stats: your planet (B) or empire (P) beside another, or two armies (M).");
  t.line(more + "Y asks for your side, T for theirs, L lists the names. A look-up may");
  t.line(more + "go into this visit's report, which V shows and K deletes.");
  t.line(key + "  R  " + say + "Reports: the military (M), player (P) and planet (B) reports so far.");
  t.line(key + "  C  " + say + "Calculations: E looks up the spy report on an empire and works out");
  t.line(more + "the attack; L lists the players; C is a pocket calculator.");
  t.line(key + "  H  " + say + "This help screen, from every menu.");
  t.line(key + "  X  " + say + "Leave the door. The reports of this visit are deleted.");
  t.line("");
  t.line(say + "  Type a name as the standings show it; letter case and blanks at either end");
  t.line(say + "  do not matter. At the spy look-up, ? lists the empires and the planets.");
  t.line(say + "  Esc or X goes back from the V, S, R and C menus. The visit ends after four");
  t.line(say + "  minutes without a key.");
  t.line("");
  t.line(kEsc + "[0;34m" + repeat("\xc4", 79) + kEsc + "[0m");
  return t.bytes;
}

// ---- planet and spy files ------------------------------------------------------------------

void putLE(std::string& out, size_t at, int64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string filler(Random& random, size_t count) {
  std::string out(count, '\0');
  for (char& c : out) c = static_cast<char>(random.next() & 0xff);
  return out;
}

const Empire* empireIn(const Planet& p, int slot) {
  for (const Empire& e : p.empires)
    if (e.slot == slot) return &e;
  return nullptr;
}

bool strayReport(const Planet& p, int slot) {
  return std::find(p.strayReports.begin(), p.strayReports.end(), slot) != p.strayReports.end();
}

std::string planetFileBytes(const League& league, Random& random) {
  const size_t table = league.options.version == 960 ? 3 : 5;
  std::string out;
  for (const Planet& p : league.planets) {
    std::string record = filler(random, kPlanetRecord);
    for (int slot = 1; slot <= kSlots; ++slot) {
      const Empire* e = empireIn(p, slot);
      std::string field = e ? e->rawName : std::string(kNameField, strayReport(p, slot) ? '\0' : ' ');
      field = leftFit(field, kNameField);
      record.replace(table + (slot - 1) * kEmpireEntry, kNameField, field);
    }
    out += record;
  }
  return out;
}

std::string spyFileBytes(const League& league, Random& random) {
  const bool v960 = league.options.version == 960;
  const size_t size = v960 ? 32 : 30;
  std::string out = v960 ? "" : filler(random, 2);
  for (const Planet& p : league.planets) {
    for (int slot = 1; slot <= kSlots; ++slot) {
      std::string record = filler(random, size);
      const Empire* e = empireIn(p, slot);
      Empire stray;
      if (!e && strayReport(p, slot)) {
        stray.report = true;
        stray.troopers = 1500;
        stray.jets = 300;
        stray.missileBases = 40;
        stray.tanks = 120;
        stray.regions = 75;
        stray.morale = 60;
        e = &stray;
      }
      if (!e || !e->report) {
        putLE(record, 0, 0, 4);
      } else {
        putLE(record, 0, e->reportFlag, 4);
        putLE(record, 4, e->troopers, 4);
        putLE(record, 8, e->jets, 4);
        putLE(record, 12, e->missileBases, 4);
        putLE(record, 16, e->tanks, 4);
        if (v960) {
          putLE(record, 20, e->regions, 4);
          putLE(record, 24, e->morale, 2);
        } else {
          putLE(record, 20, e->morale, 2);
          putLE(record, 22, e->regions, 2);
        }
      }
      out += record;
    }
  }
  return out;
}

// ---- route list ----------------------------------------------------------------------------

// The league routes along a tree with BBS #1 at its root: node n reaches n / 2.
std::vector<int> pathBetween(int from, int to) {
  std::vector<int> up{from}, down{to};
  while (up.back() != down.back()) {
    if (up.back() > down.back())
      up.push_back(up.back() / 2);
    else
      down.push_back(down.back() / 2);
  }
  down.pop_back();
  up.insert(up.end(), down.rbegin(), down.rend());
  return up;
}

std::string joinPath(const std::vector<int>& path, const char* arrow) {
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) out += (i ? arrow : "") + std::to_string(path[i]);
  return out;
}

std::string routeListText(const League& league) {
  const int n = static_cast<int>(league.planets.size());
  const bool awkward = league.options.awkward;
  DosText t;
  t.line("ZOR Inter-BBS Routing Table");
  for (int from = 1; from <= n; ++from) {
    t.line("Routing Table For BBS " + std::to_string(from));
    for (int to = 1; to <= n; ++to) {
      if (to == from) continue;
      std::vector<int> path = pathBetween(from, to);
      if (awkward && from == 2 && to == 3) {
        t.line("To BBS #" + std::to_string(to) + ": " + joinPath(path, " ->  ") + " ");
      } else {
        t.line("To BBS #" + std::to_string(to) + ": " + joinPath(path, "->"));
      }
    }
    if (awkward && from == 1) t.line("to BBS #2: 1->2");
    t.line("");
  }
  if (awkward) {
    t.line("Routing Table");
    t.line("");
  }
  return t.bytes;
}

}  // namespace

bool writeLeague(const League& league, std::string& error) {
  const std::string& dir = league.options.dir;
  const std::string game = dir + "/" + kGameDir, data = dir + "/" + kGameDataDir;
  if (!makeDir(dir, error) || !makeDir(game, error) || !makeDir(data, error)) return false;
  Random random{league.options.seed ^ 0x5A0D00Dull};
  bool ok = writeFile(dir + "/ZODOOR.CFG", configText(league), error) &&
            writeFile(dir + "/ZONODES.DAT", nodeListText(league), error) &&
            writeFile(dir + "/HELP.ANS", helpText(), error) &&
            writeFile(data + "/PLANET.ZOR", planetFileBytes(league, random), error) &&
            writeFile(data + "/SPY.ZO", spyFileBytes(league, random), error);
  if (ok && league.options.routes) ok = writeFile(dir + "/ROUTES.LST", routeListText(league), error);
  for (const ScoreList& list : kLists) {
    if (!ok) break;
    std::vector<Entry> entries = entriesOf(league, list.file);
    std::string file = list.file;
    // The awkward league keeps one list under a lower-case name, as a copy from a DOS disk may.
    if (league.options.awkward && file == "WORTHREG.TXT") file = "worthreg.txt";
    ok = writeFile(game + "/" + file, scoreListText(list, entries, league.options.awkward), error) &&
         writeFile(game + "/" + list.picture, pictureText(list, entries), error);
  }
  return ok;
}

}  // namespace league
