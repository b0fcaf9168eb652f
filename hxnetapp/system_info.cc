// The lines of the system summary, from facts gathered by the platform.
#include "hxnetapp/system_info.h"

#include <cstdio>

namespace hx {
namespace {

constexpr char kBullet[] = "\xFE ";

// "■ free of total free on Drive X".
std::string spaceLine(const DriveSpace& space, const std::string& drive) {
  return kBullet + sizeText(space.freeBytes) + " of " + sizeText(space.totalBytes) +
         " free on Drive " + drive;
}

}  // namespace

// A size as MB, KB or bytes, whole numbers only.
std::string sizeText(std::uint64_t bytes) {
  if (bytes / 1048576 >= 1) return std::to_string(bytes / 1048576) + " MB";
  if (bytes / 1024 >= 1) return std::to_string(bytes / 1024) + " KB";
  return std::to_string(bytes) + " bytes";
}

// The lines of the system summary, without their line ends.
std::vector<std::string> systemSummaryLines(const SystemFacts& facts) {
  std::vector<std::string> lines;
  lines.push_back(std::string(kBullet) + "DOS version " + std::to_string(facts.systemMajor) + "." +
                  std::to_string(facts.systemMinor));
  if (facts.desqviewVersion) {
    char version[16];
    double value = (*facts.desqviewVersion >> 8) + (*facts.desqviewVersion & 0xFF) / 100.0;
    std::snprintf(version, sizeof version, "%4.2f", value);
    lines.push_back(std::string(kBullet) + "Desqview version " + version);
  }
  if (facts.driveC) lines.push_back(spaceLine(*facts.driveC, "C"));
  lines.push_back(spaceLine(facts.currentDrive, facts.currentDriveName));
  lines.push_back(kBullet + sizeText(facts.availableMemory) + " of available memory");
  lines.push_back(std::string(kBullet) + "Friendly User(s)");
  return lines;
}

}  // namespace hx
