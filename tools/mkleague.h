// The synthetic league: its options, the invented planets and empires, and the writers of its files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace league {

struct Options {
  std::string dir;
  int planets = 6;
  std::vector<int> empires{5};  // empires per planet, cycled over the planets
  int version = 960;
  uint64_t seed = 1;
  bool awkward = false;
  bool spyAll = false;
  bool routes = true;
};

// One empire as the game keeps it in its files.
struct Empire {
  int slot = 0;             // 1..25
  std::string rawName;      // the bytes of the 23-byte name field (shorter ones are blank-filled)
  std::string name;         // the name as the score lists print it in the name column
  std::string planetField;  // what the player lists print from column 52 on
  int64_t regions = 0, troopers = 0, jets = 0, missileBases = 0, tanks = 0;
  int64_t commanders = 0, agents = 0, morale = 0;
  int64_t netWorth = 0, score = 0;
  bool report = false;
  int32_t reportFlag = 1;
  std::string worthText;    // PLYWORTH.TXT value field as written, when not the plain number
  std::string regionsText;  // PLYREG.TXT value field as written, when not the plain number
  double worthKey = 0, regionsKey = 0;  // what those values rank by
  bool shortScoreLine = false;  // PLYSCORE.TXT line ends after the value (no planet field)
};

struct Planet {
  int number = 0;
  std::string nodeName;  // line 2 of the node record, as written
  std::string name;      // the name with blanks removed at both ends
  std::string sysop, place;
  std::vector<Empire> empires;
  std::vector<int> strayReports;  // empty slots that hold a spy report all the same
  bool shortRegPlayLine = false;  // REGPLAY.TXT line ends after the name
};

// The game's unit values, configuration lines 12 to 19, and how each line is written.
struct UnitValue {
  double value;
  const char* text;
  const char* awkwardText;
};
extern const UnitValue kUnitValues[8];

struct League {
  Options options;
  std::vector<Planet> planets;
};

// A deterministic generator of pseudo-random numbers (splitmix64).
struct Random {
  uint64_t state;
  uint64_t next();
  // A whole number from lo to hi, both included.
  int64_t range(int64_t lo, int64_t hi);
};

// Builds the whole league from the options; awkward cases are planted when asked for.
League makeLeague(const Options& options);

// Writes every file of the league under options.dir. Returns false with a message on failure.
bool writeLeague(const League& league, std::string& error);

// The number with a comma between every group of three digits.
std::string withCommas(int64_t value);

// Net worth of an empire from its forces and the unit values, whole.
int64_t netWorthOf(const Empire& e);

}  // namespace league
