// The game's byte files read on POSIX: by descriptor, with positioned reads.
#include "zodoor/gamefiles/gamedata.h"

#include <fcntl.h>
#include <unistd.h>

#include "zodoor/base/fd_io.h"

namespace gamedata {

namespace {

// Up to count bytes of the file at path, as read by read(fd, buffer); nullopt when it cannot be
// opened, and no bytes when the read fails.
template <typename Read>
std::optional<std::string> readOpened(const std::string& path, size_t count, Read read) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out(count, '\0');
  std::optional<size_t> n = read(fd, std::span<char>(out));
  ::close(fd);
  out.resize(n.value_or(0));
  return out;
}

}  // namespace

std::string readHead(const std::string& path, size_t limit) {
  return readOpened(path, limit, fdio::readFull).value_or(std::string());
}

std::optional<std::string> readRange(const std::string& path, int64_t offset, size_t count) {
  return readOpened(path, count, [offset](int fd, std::span<char> buffer) {
    return fdio::readFullAt(fd, buffer, offset);
  });
}

}  // namespace gamedata
