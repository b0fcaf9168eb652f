// ZODOOR.CFG: twenty lines in the current directory, each reader taking its own number of lines.
#include "zodoor/base/config.h"

#include <cerrno>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/fatal.h"
#include "zodoor/base/text.h"

namespace config {

std::vector<std::string> readLines(int count) {
  std::optional<std::string> data = dos::readFile(kFileName, kMaxFileBytes);
  if (!data) {
    // The report says only "File not found"; the sysop's log learns which file and where.
    const int cause = errno;
    const std::string folder = dos::fullPath(".");
    if (cause == ENOENT)
      fatal::failErrnoNoting(cause, std::string(kFileName) + " was not found in " + folder +
                                        ": start zodoor in the door directory that holds it, or "
                                        "copy the example ZODOOR.CFG there and edit it");
    dos::failOn(std::string(kFileName) + " in " + folder, cause);
  }
  std::vector<std::string> lines = dos::splitLines(*data);
  if (static_cast<int>(lines.size()) < count) fatal::fail(fatal::kInputPastEnd);
  lines.resize(static_cast<size_t>(count));
  return lines;
}

float unitValue(const std::string& line) {
  return static_cast<float>(text::numericPrefixIgnoringBlanks(line));
}

Config readAll() {
  std::vector<std::string> lines = readLines(20);
  Config c;
  c.doorDir = lines[8];
  c.gameDir = lines[9];
  c.gameDataDir = lines[10];
  float* units[] = {&c.units.agent,       &c.units.region, &c.units.carrier, &c.units.tank,
                    &c.units.missileBase, &c.units.jet,    &c.units.trooper, &c.units.commander};
  for (int i = 0; i < 8; ++i) *units[i] = unitValue(lines[11 + i]);
  c.version = lines[19];
  return c;
}

Config readDirectories() {
  std::vector<std::string> lines = readLines(10);
  Config c;
  c.doorDir = lines[8];
  c.gameDir = lines[9];
  return c;
}

}  // namespace config
