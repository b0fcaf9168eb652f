// The game's byte files read on Windows: by handle, with reads at an offset.
#include "zodoor/gamefiles/gamedata.h"

#include <windows.h>

namespace gamedata {

std::optional<std::string> readRange(const std::string& path, int64_t offset, size_t count) {
  // The game may be writing its files while a node reads them, as on POSIX.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string out(count, '\0');
  size_t done = 0;
  while (done < count) {
    uint64_t at = static_cast<uint64_t>(offset) + done;
    OVERLAPPED where{};
    where.Offset = static_cast<DWORD>(at);
    where.OffsetHigh = static_cast<DWORD>(at >> 32);
    size_t left = count - done;
    DWORD piece = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD got = 0;
    if (!ReadFile(file, out.data() + done, piece, &got, &where) || got == 0) break;
    done += got;
  }
  CloseHandle(file);
  out.resize(done);
  return out;
}

}  // namespace gamedata
