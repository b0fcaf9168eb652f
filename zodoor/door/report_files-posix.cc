// The report files on POSIX: each append is one open file under an exclusive fcntl lock.
#include "zodoor/door/report_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/fd_io.h"
#include "zodoor/base/text.h"

namespace report {

namespace {

// The end-of-text-mark rule looks this far back from the end of the file.
constexpr int64_t kMarkWindow = 128;

// Reads up to count bytes at at into bytes; false on a read error.
bool readAt(int fd, off_t at, int64_t count, std::string& bytes) {
  bytes.assign(static_cast<size_t>(count), '\0');
  int64_t n = fdio::readFullAt(fd, bytes, at);
  if (n < 0) return false;
  bytes.resize(static_cast<size_t>(n));
  return true;
}

// The file's size and where the next line goes: the end, or the first byte 26 among the last
// 128 bytes.
bool nextPosition(int fd, off_t& size, off_t& at) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  size = info.st_size;
  int64_t window = size < kMarkWindow ? size : kMarkWindow;
  std::string tail;
  if (!readAt(fd, size - window, window, tail)) return false;
  at = static_cast<off_t>(appendPosition(tail, size - window + static_cast<int64_t>(tail.size())));
  return true;
}

bool lockWhole(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (fcntl(fd, F_SETLKW, &lock) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

}  // namespace

bool appendLines(std::string_view file, const std::vector<std::string>& lines) {
  std::string path = dos::resolve(file);
  int fd;
  do {
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // A block that cannot be written whole (a full disk) is taken out again: the file gets back
  // its old size and the bytes from the block's first position, so no report ends in half a
  // block.
  off_t oldSize = 0, first = 0, size = 0;
  std::string overwritten;
  bool ok = lockWhole(fd) && nextPosition(fd, oldSize, first) &&
            readAt(fd, first, oldSize - first, overwritten);
  bool started = ok;
  for (size_t i = 0; ok && i < lines.size(); ++i) {
    off_t at = 0;
    ok = nextPosition(fd, size, at) && fdio::writeAllAt(fd, text::trim(lines[i]) + "\r\n", at);
  }
  int savedErrno = errno;
  if (started && !ok && ftruncate(fd, oldSize) == 0) fdio::writeAllAt(fd, overwritten, first);
  close(fd);  // also releases the lock
  errno = savedErrno;
  return ok;
}

}  // namespace report
