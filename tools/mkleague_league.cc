// The invented league: planet and empire names, forces, figures and the planted awkward cases.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/mkleague.h"

namespace league {

const UnitValue kUnitValues[8] = {
    {40, "40", "40 per agent"},
    {150, "150", "150 per region"},
    {300, "300", "300 per 100 jets"},
    {12.5, "12.5", "12.5 per tank"},
    {25, "25", "25 per missile base"},
    {8, "8", "8 per jet"},
    {2, "2", "2 per trooper"},
    {100, "100", "100 per commander"},
};

namespace {

// Words of the invented names. None of the planted names' last words is among the nouns, so
// the planted names never meet an ordinary one.
const char* const kAdjectives[] = {
    "Amber",   "Ashen",    "Azure",    "Black",   "Blazing", "Bold",     "Brass",     "Bright",
    "Broken",  "Burning",  "Cobalt",   "Cold",    "Copper",  "Crimson",  "Crystal",   "Dark",
    "Dawn",    "Deep",     "Distant",  "Dread",   "Drifting", "Dusky",   "Eager",     "Ebon",
    "Electric", "Emerald", "Endless",  "Fallen",  "Feral",   "Fiery",    "Final",     "First",
    "Frozen",  "Gilded",   "Glass",    "Golden",  "Grey",    "Grim",     "Hidden",    "Hollow",
    "Howling", "Icy",      "Indigo",   "Iron",    "Ivory",   "Jade",     "Last",      "Lunar",
    "Molten",  "Misty",    "Nimble",   "Noble",   "Obsidian", "Onyx",    "Outer",     "Pale",
    "Phantom", "Polar",    "Proud",    "Quiet",   "Radiant", "Rapid",    "Restless",  "Rogue",
    "Ruby",    "Rust",     "Sable",    "Scarlet", "Shadow",  "Silent",   "Silver",    "Solar",
    "Stark",   "Steel",    "Stone",    "Storm",   "Swift",   "Thunder",  "Twilight",  "Umber",
    "Velvet",  "Violet",   "Wandering", "Wild",   "Winter",  "Woven",    "Zealous",   "Zinc",
};
const char* const kNouns[] = {
    "Aegis",     "Alliance",  "Arrows",   "Ascendancy", "Banner",    "Bastion",  "Blades",
    "Brigade",   "Cabal",     "Cartel",   "Circle",     "Clan",      "Coalition", "Cohort",
    "Collective", "Company",  "Compact",  "Concord",    "Council",   "Covenant", "Crown",
    "Dominion",  "Dragons",   "Dynasty",  "Echo",       "Embers",    "Empire",   "Enclave",
    "Falcons",   "Federation", "Forge",   "Front",      "Guard",     "Guild",    "Hammers",
    "Harvest",   "Hawks",     "Horde",    "Host",       "Hunters",   "Imperium", "Kingdom",
    "Knights",   "Legion",    "League",   "Lions",      "Lords",     "March",    "Marauders",
    "Monarchy",  "Nation",    "Order",    "Pact",       "Phalanx",   "Pride",    "Realm",
    "Regime",    "Republic",  "Ring",     "Sabres",     "Sentinels", "Serpents", "Shields",
    "Sovereigns", "Spears",   "Syndicate", "Throne",    "Titans",    "Tribe",    "Union",
    "Vanguard",  "Vigil",     "Wardens",  "Watch",      "Wyverns",   "Zealots",
};
const char* const kPlaces[] = {
    "Harbor",  "Outpost",  "Citadel",  "Lantern", "Archive",  "Junction", "Lighthouse",
    "Observatory", "Workshop", "Tavern", "Station", "Relay",  "Haven",    "Market",
    "Garden",  "Orchard",  "Canyon",   "Lagoon",  "Mesa",     "Plateau",  "Summit",
    "Quarry",  "Foundry",  "Library",  "Bazaar",  "Depot",    "Beacon",   "Terminal",
    "Crossing", "Grotto",  "Nexus",    "Spire",   "Keep",     "Landing",  "Reach",
    "Frontier", "Meadow",  "Cove",     "Ridge",   "Hollow",
};
const char* const kSysops[] = {
    "Quillon",  "Marrowby", "Tessaly",  "Orvand",  "Brannick", "Wystan",  "Calloway",
    "Pennrose", "Dravik",   "Elowen",   "Faraday", "Gorsedd",  "Hollis",  "Ismay",
};
const char* const kRegions[] = {
    "North Reach", "South Fold", "East Marches", "West Shallows", "Inner Ring", "Outer Ring",
};

template <typename T, size_t N>
constexpr size_t countOf(const T (&)[N]) {
  return N;
}

// Every pair (a, b) of 0..na-1 by 0..nb-1 in an order shuffled by the generator.
std::vector<std::pair<int, int>> shuffledPairs(Random& random, int na, int nb) {
  std::vector<std::pair<int, int>> pairs;
  pairs.reserve(na * nb);
  for (int a = 0; a < na; ++a)
    for (int b = 0; b < nb; ++b) pairs.emplace_back(a, b);
  for (size_t i = pairs.size(); i > 1; --i) std::swap(pairs[i - 1], pairs[random.range(0, i - 1)]);
  return pairs;
}

std::string bbsName(const std::pair<int, int>& pick, int style) {
  std::string words = std::string(kAdjectives[pick.first]) + " " + kPlaces[pick.second];
  switch (style % 3) {
    case 0: return words + " BBS";
    case 1: return "The " + words;
    default: return words + " Online";
  }
}

// Forces of an ordinary empire, and the figures the game derives from them.
void rollForces(Random& random, Empire& e) {
  e.regions = random.range(20, 2000);
  e.troopers = e.regions * random.range(5, 40);
  e.jets = e.regions * random.range(1, 10);
  e.missileBases = e.regions * random.range(0, 3);
  e.tanks = e.regions * random.range(1, 8);
  e.morale = random.range(40, 100);
  e.commanders = (e.troopers + 49) / 50 + random.range(0, 3);
  e.agents = random.range(0, 200);
}

void settle(Empire& e) {
  e.netWorth = netWorthOf(e);
  e.score = e.netWorth / 10 + e.regions * 20;
  e.worthKey = static_cast<double>(e.netWorth);
  e.regionsKey = static_cast<double>(e.regions);
}

Empire& slotOf(Planet& planet, int slot) {
  for (Empire& e : planet.empires)
    if (e.slot == slot) return e;
  std::fprintf(stderr, "mkleague: no empire in slot %d of planet %d\n", slot, planet.number);
  std::abort();
}

// Renames an empire: raw is the name field's bytes, listed the name as the score lists print it.
void rename(Empire& e, const std::string& raw, const std::string& listed) {
  e.rawName = raw;
  e.name = listed;
}

std::string upperCase(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The awkward cases; where each sits is listed at the top of mkleague.cc.
void plantAwkward(League& league) {
  Planet& p1 = league.planets[0];
  Planet& p2 = league.planets[1];
  Planet& p3 = league.planets[2];
  p1.nodeName = p1.name = "The Thirtieth Meridian Network";
  p2.nodeName = p2.name = "The Long Distance Relay of Farther Shore";
  p3.name = "Quiet Harbor";
  p3.nodeName = "  " + p3.name + "  ";

  Empire& armada = slotOf(p1, 1);
  rename(armada, "Grand Armada", "Grand Armada");
  armada.regions = 30000;
  armada.troopers = 6000000;
  armada.commanders = 120000;
  armada.jets = 500000;
  armada.missileBases = 200000;
  armada.tanks = 400000;
  armada.agents = 1000;
  armada.morale = 100;
  settle(armada);
  armada.worthText = withCommas(armada.netWorth);
  armada.report = true;

  Empire& twinHigh = slotOf(p1, 2);
  Empire& twinLow = slotOf(p2, 2);
  rename(twinHigh, "Twin Comets", "Twin Comets");
  rename(twinLow, "Twin Comets", "Twin Comets");
  // The same forces and more agents: planet 1's twin is ahead in every list (and first on ties).
  twinHigh.regions = twinLow.regions;
  twinHigh.troopers = twinLow.troopers;
  twinHigh.jets = twinLow.jets;
  twinHigh.missileBases = twinLow.missileBases;
  twinHigh.tanks = twinLow.tanks;
  twinHigh.commanders = twinLow.commanders;
  twinHigh.agents = twinLow.agents + 500;
  settle(twinHigh);
  twinHigh.report = twinLow.report = true;

  Empire& tide = slotOf(p1, 3);
  rename(tide, std::string("Red Tide\rGARBAGE", 16), "Red Tide");
  tide.report = true;

  Empire& owls = slotOf(p1, 4);
  rename(owls, "Night Owls", "Night Owls");
  owls.report = true;
  Empire& shoutingOwls = slotOf(p3, 1);
  rename(shoutingOwls, "NIGHT OWLS", "NIGHT OWLS");
  shoutingOwls.report = true;

  Empire& ghost = slotOf(p1, 5);
  rename(ghost, std::string("Ghost Fleet") + std::string(12, '\0'), "Ghost Fleet");
  ghost.report = true;
  ghost.reportFlag = 0x10000;

  Empire& longest = slotOf(p1, 6);
  rename(longest, "Starlight Crusade Corps", "Starlight Crusade Corps");

  Empire& dusk = slotOf(p2, 1);
  rename(dusk, "Dusk Raiders", "Dusk Raiders");
  Empire& paddedDusk = slotOf(p3, 2);
  rename(paddedDusk, "  Dusk Raiders", "  Dusk Raiders");
  paddedDusk.report = true;

  Empire& vipers = slotOf(p2, 3);
  rename(vipers, std::string("Sand\0Vipers", 11) + std::string(12, '\0'), "SandVipers");
  vipers.report = true;

  Empire& wolves = slotOf(p2, 4);
  rename(wolves, std::string("Iron Wolves\x1a" "LEFTOVER", 20), "Iron Wolves");
  wolves.report = true;

  Empire& stray = slotOf(p2, 5);
  rename(stray, "Stray Lanterns", "Stray Lanterns");
  stray.planetField = upperCase(p2.name);

  if (p2.empires.size() < 24) p2.strayReports.push_back(24);

  Empire& half = slotOf(p3, 3);
  rename(half, "Half Measures", "Half Measures");
  half.netWorth |= 1;
  half.worthText = " " + std::to_string(half.netWorth) + ".5";
  half.worthKey = static_cast<double>(half.netWorth) + 0.5;
  half.regions &= ~int64_t{1};
  half.regionsText = " " + std::to_string(half.regions) + ".5";
  half.regionsKey = static_cast<double>(half.regions) + 0.5;
  half.report = true;

  Empire& lone = slotOf(p3, 4);
  rename(lone, "Lone Drifter", "Lone Drifter");
  lone.shortScoreLine = true;

  p3.shortRegPlayLine = true;

  for (Planet* p : {&p1, &p2, &p3})
    for (Empire& e : p->empires)
      if (&e != &stray) e.planetField = p->name;
}

}  // namespace

uint64_t Random::next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int64_t Random::range(int64_t lo, int64_t hi) {
  return lo + static_cast<int64_t>(next() % static_cast<uint64_t>(hi - lo + 1));
}

// The number with a comma between every group of three digits.
std::string withCommas(int64_t value) {
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

int64_t netWorthOf(const Empire& e) {
  // Tanks count 12.5 each: the half is rounded up.
  return e.troopers * 2 + e.missileBases * 25 + e.jets * 8 + e.regions * 150 + e.commanders * 100 +
         e.agents * 40 + e.jets * 300 / 100 + (e.tanks * 25 + 1) / 2;
}

League makeLeague(const Options& options) {
  League league;
  league.options = options;
  Random random{options.seed};
  auto bbsPicks = shuffledPairs(random, countOf(kAdjectives), countOf(kPlaces));
  auto empirePicks = shuffledPairs(random, countOf(kAdjectives), countOf(kNouns));
  size_t nextEmpire = 0;
  for (int p = 1; p <= options.planets; ++p) {
    Planet planet;
    planet.number = p;
    planet.name = planet.nodeName = bbsName(bbsPicks[p - 1], static_cast<int>(random.range(0, 2)));
    planet.sysop = kSysops[random.range(0, countOf(kSysops) - 1)];
    planet.place = kRegions[random.range(0, countOf(kRegions) - 1)];
    int count = options.empires[(p - 1) % options.empires.size()];
    if (options.awkward && p <= 3) count = std::max(count, 7 - p);
    for (int slot = 1; slot <= count; ++slot) {
      Empire e;
      e.slot = slot;
      const auto& pick = empirePicks[nextEmpire++];
      e.name = e.rawName = std::string(kAdjectives[pick.first]) + " " + kNouns[pick.second];
      e.planetField = planet.name;
      rollForces(random, e);
      settle(e);
      bool spied = random.range(0, 1) == 1;
      e.report = options.spyAll || spied;
      planet.empires.push_back(e);
    }
    league.planets.push_back(planet);
  }
  if (options.awkward) plantAwkward(league);
  return league;
}

}  // namespace league
