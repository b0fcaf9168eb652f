// What the system summary tells about the machine: system version, drives, memory.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hx {

struct DriveSpace {
  std::uint64_t freeBytes = 0;
  std::uint64_t totalBytes = 0;
};

struct SystemFacts {
  int systemMajor = 0;
  int systemMinor = 0;
  std::optional<int> desqviewVersion;  // major * 256 + minor, when DESQview runs
  std::optional<DriveSpace> driveC;    // only on systems with drive letters and not on C
  DriveSpace currentDrive;
  std::string currentDriveName;  // a drive letter, or the mount point of the current directory
  std::uint64_t availableMemory = 0;
};

// The machine as it is now.
SystemFacts readSystemFacts();

// A size as MB, KB or bytes, whole numbers only.
std::string sizeText(std::uint64_t bytes);

// The lines of the system summary, without their line ends.
std::vector<std::string> systemSummaryLines(const SystemFacts& facts);

}  // namespace hx
