// The game's byte files read on POSIX: by descriptor, with positioned reads.
#include <fcntl.h>
#include <unistd.h>

#include "zodoor/base/fd_io.h"
#include "zodoor/gamefiles/gamedata.h"

namespace gamedata {

std::optional<std::string> readRange(const std::string& path, int64_t offset, size_t count) {
  const std::optional<fdio::RegularFile> file = fdio::openRegular(path, O_RDONLY);
  if (!file) return std::nullopt;
  const int fd = file->fd;
  std::string out(count, '\0');
  // A read that fails gives no bytes.
  std::optional<size_t> n = fdio::readFullAt(fd, std::span<char>(out), offset);
  ::close(fd);
  out.resize(n.value_or(0));
  return out;
}

}  // namespace gamedata
