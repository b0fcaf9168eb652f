// The game's byte files read on POSIX: by descriptor, with positioned reads.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "zodoor/base/fd_io.h"
#include "zodoor/gamefiles/gamedata.h"

namespace gamedata {

std::optional<std::string> readRange(const std::string& path, int64_t offset, size_t count) {
  // Without O_NONBLOCK the open of a FIFO would wait for a writer, for ever.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = ENODEV;
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string out(count, '\0');
  // A read that fails gives no bytes.
  std::optional<size_t> n = fdio::readFullAt(fd, std::span<char>(out), offset);
  ::close(fd);
  out.resize(n.value_or(0));
  return out;
}

}  // namespace gamedata
