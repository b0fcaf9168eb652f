// The machine's facts on Windows: the Windows version, the drive of the current directory and
// drive C, and the memory available.
#include "hxnetapp/system_info.h"

#include <string>
#include <windows.h>

namespace hx {
namespace {

// GetVersionEx reports an old version to programs without a manifest; ntdll's own call tells
// the truth.
void readVersion(SystemFacts& facts) {
  using RtlGetVersionCall = LONG(WINAPI*)(OSVERSIONINFOW*);
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  auto call = ntdll ? reinterpret_cast<RtlGetVersionCall>(
                          reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")))
                    : nullptr;
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (call != nullptr && call(&version) == 0) {
    facts.systemMajor = static_cast<int>(version.dwMajorVersion);
    facts.systemMinor = static_cast<int>(version.dwMinorVersion);
  }
}

DriveSpace spaceOf(const char* root) {
  DriveSpace space;
  ULARGE_INTEGER freeBytes, totalBytes;
  if (GetDiskFreeSpaceExA(root, &freeBytes, &totalBytes, nullptr)) {
    space.freeBytes = freeBytes.QuadPart;
    space.totalBytes = totalBytes.QuadPart;
  }
  return space;
}

// The drive letter of the current directory, or the share of a network path (\\server\share).
std::string currentDriveName() {
  char path[MAX_PATH + 1];
  DWORD length = GetCurrentDirectoryA(sizeof path, path);
  if (length == 0 || length > MAX_PATH) return "?";
  std::string directory(path, length);
  if (directory.size() >= 2 && directory[1] == ':') {
    char letter = directory[0];
    return std::string(1, letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 32) : letter);
  }
  std::size_t share = directory.find('\\', 2);
  share = share == std::string::npos ? share : directory.find('\\', share + 1);
  return directory.substr(0, share);
}

}  // namespace

// The machine as it is now; Windows has no DESQview.
SystemFacts readSystemFacts() {
  SystemFacts facts;
  readVersion(facts);
  facts.currentDriveName = currentDriveName();
  facts.currentDrive = spaceOf(nullptr);
  if (facts.currentDriveName != "C") facts.driveC = spaceOf("C:\\");
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  if (GlobalMemoryStatusEx(&memory)) facts.availableMemory = memory.ullAvailPhys;
  return facts;
}

}  // namespace hx
