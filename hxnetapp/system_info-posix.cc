// The machine's facts on POSIX: kernel version, the current directory's file system, memory.
#include "hxnetapp/system_info.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace hx {
namespace {

// The mount point holding `path`: the highest directory above it on the same device.
std::string mountPointOf(const std::string& path) {
  struct stat here {};
  if (stat(path.c_str(), &here) != 0) return path;
  std::string mount = path;
  while (mount != "/") {
    std::size_t slash = mount.rfind('/');
    std::string parent = slash == 0 || slash == std::string::npos ? std::string("/") : mount.substr(0, slash);
    struct stat above {};
    if (stat(parent.c_str(), &above) != 0 || above.st_dev != here.st_dev) break;
    mount = parent;
  }
  return mount;
}

// The current directory with links resolved.
std::string currentDirectory() {
  char* path = realpath(".", nullptr);
  if (path == nullptr) return ".";
  std::string result = path;
  std::free(path);
  return result;
}

// Pages of memory as sysconf counts them under name, in bytes; 0 when it does not tell.
[[maybe_unused]] std::uint64_t pagesInBytes(int name) {
  long pages = sysconf(name);
  long pageSize = sysconf(_SC_PAGESIZE);
  return pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * pageSize : 0;
}

// Available memory: what the kernel can give without swapping (Linux's /proc/meminfo), else the
// free pages. A system that tells neither (macOS) gives the machine's memory, the nearest
// fact it has; one without even that, 0.
std::uint64_t availableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kilobytes = 0;
  std::string unit;
  while (meminfo >> key >> kilobytes >> unit) {
    if (key == "MemAvailable:") return kilobytes * 1024;
  }
#if defined(_SC_AVPHYS_PAGES)
  return pagesInBytes(_SC_AVPHYS_PAGES);
#elif defined(_SC_PHYS_PAGES)
  return pagesInBytes(_SC_PHYS_PAGES);
#else
  return 0;
#endif
}

}  // namespace

// The machine as it is now; POSIX has no drive letters and no DESQview.
SystemFacts readSystemFacts() {
  SystemFacts facts;
  utsname name{};
  if (uname(&name) == 0) {
    char* rest = nullptr;
    facts.systemMajor = static_cast<int>(std::strtol(name.release, &rest, 10));
    if (rest != nullptr && *rest == '.') facts.systemMinor = static_cast<int>(std::strtol(rest + 1, nullptr, 10));
  }
  std::string directory = currentDirectory();
  facts.currentDriveName = mountPointOf(directory);
  struct statvfs space {};
  if (statvfs(directory.c_str(), &space) == 0) {
    facts.currentDrive.freeBytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
    facts.currentDrive.totalBytes = static_cast<std::uint64_t>(space.f_blocks) * space.f_frsize;
  }
  facts.availableMemory = availableMemory();
  return facts;
}

}  // namespace hx
