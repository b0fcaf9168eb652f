// The game's byte files read on POSIX: by descriptor, with positioned reads.
#include "zodoor/gamefiles/gamedata.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace gamedata {

std::string readHead(const std::string& path, size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string out(limit, '\0');
  size_t done = 0;
  while (done < limit) {
    ssize_t n = ::read(fd, out.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  return out;
}

std::optional<std::string> readRange(const std::string& path, int64_t offset, size_t count) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out(count, '\0');
  size_t done = 0;
  while (done < count) {
    ssize_t n =
        ::pread(fd, out.data() + done, count - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  return out;
}

}  // namespace gamedata
