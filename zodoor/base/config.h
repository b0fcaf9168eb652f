// ZODOOR.CFG: twenty lines in the current directory, each reader taking its own number of lines.
#pragma once

#include <string>
#include <vector>

namespace config {

constexpr const char* kFileName = "ZODOOR.CFG";
// Twenty lines of paths and figures: a file past this is no setup file.
constexpr size_t kMaxFileBytes = 16 * 1024;

// The first count lines of ZODOOR.CFG as written. A missing file ends the program with
// "File not found", a file with fewer lines with "Input Past End".
std::vector<std::string> readLines(int count);

// The game's unit values, lines 12 to 19.
struct UnitValues {
  float agent = 0;
  float region = 0;
  float carrier = 0;
  float tank = 0;
  float missileBase = 0;
  float jet = 0;
  float trooper = 0;
  float commander = 0;
};

// A value line: blanks ignored, the numeric prefix, 0 when there is none, single precision.
float unitValue(const std::string& line);

struct Config {
  std::string doorDir;      // line 9
  std::string gameDir;      // line 10
  std::string gameDataDir;  // line 11
  UnitValues units;         // lines 12..19
  std::string version;      // line 20, as written
};

// Lines 1 to 20 read and kept.
Config readAll();
// Lines 1 to 10: door and game directory only.
Config readDirectories();

}  // namespace config
