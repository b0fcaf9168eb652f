// Whole reads and writes on POSIX descriptors: a call cut short by a signal (EINTR) is made
// again, and a short count is followed by a call for the rest; the open of regular files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "zodoor/base/fd_io.h"

namespace fdio {

namespace {

// Calls move(moved, from) for the rest until all of size bytes are moved, the file ends (a
// count of 0) or a call fails: the count moved, or nullopt. from is the offset of the rest, or
// none to use the file's position.
template <typename Move>
std::optional<size_t> moveAll(size_t size, std::optional<int64_t> at, Move move) {
  size_t moved = 0;
  while (moved < size) {
    std::optional<int64_t> from;
    if (at) from = *at + static_cast<int64_t>(moved);
    ssize_t n = move(moved, from);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    moved += static_cast<size_t>(n);
  }
  return moved;
}

std::optional<size_t> read(int fd, std::span<char> buffer, std::optional<int64_t> at) {
  return moveAll(buffer.size(), at, [&](size_t moved, std::optional<int64_t> from) {
    char* into = buffer.data() + moved;
    size_t rest = buffer.size() - moved;
    return from ? ::pread(fd, into, rest, static_cast<off_t>(*from)) : ::read(fd, into, rest);
  });
}

bool write(int fd, std::string_view bytes, std::optional<int64_t> at) {
  std::optional<size_t> written =
      moveAll(bytes.size(), at, [&](size_t moved, std::optional<int64_t> from) {
        const char* rest = bytes.data() + moved;
        size_t count = bytes.size() - moved;
        return from ? ::pwrite(fd, rest, count, static_cast<off_t>(*from))
                    : ::write(fd, rest, count);
      });
  if (!written) return false;
  if (*written < bytes.size()) {
    // A write that takes nothing and reports no error cannot go on.
    errno = EIO;
    return false;
  }
  return true;
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) { return write(fd, bytes, std::nullopt); }

bool writeAllAt(int fd, std::string_view bytes, int64_t at) { return write(fd, bytes, at); }

std::optional<size_t> readFull(int fd, std::span<char> buffer) {
  return read(fd, buffer, std::nullopt);
}

std::optional<size_t> readFullAt(int fd, std::span<char> buffer, int64_t at) {
  return read(fd, buffer, at);
}

std::optional<RegularFile> openRegular(const std::string& path, int flags, unsigned mode) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(mode));
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int why = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    ::close(fd);
    errno = why;
    return std::nullopt;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return RegularFile{.fd = fd, .size = static_cast<int64_t>(st.st_size)};
}

}  // namespace fdio
