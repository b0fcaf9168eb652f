// Appending report lines on POSIX: one open file under an exclusive fcntl lock per call.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "zodoor/dosfile.h"
#include "zodoor/report_files.h"
#include "zodoor/text.h"

namespace report {

namespace {

// The end-of-text-mark rule looks this far back from the end of the file.
constexpr int64_t kMarkWindow = 128;

bool writeAll(int fd, const std::string& bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, at + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Where the next line goes: the end, or the first byte 26 among the last 128 bytes.
bool nextPosition(int fd, off_t& at) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return false;
  int64_t size = info.st_size;
  int64_t window = size < kMarkWindow ? size : kMarkWindow;
  std::string tail(static_cast<size_t>(window), '\0');
  ssize_t n;
  do {
    n = pread(fd, tail.data(), tail.size(), size - window);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return false;
  tail.resize(static_cast<size_t>(n));
  at = static_cast<off_t>(appendPosition(tail, size - window + n));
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
  bool ok = lockWhole(fd);
  for (size_t i = 0; ok && i < lines.size(); ++i) {
    off_t at = 0;
    ok = nextPosition(fd, at) && writeAll(fd, text::trim(lines[i]) + "\r\n", at);
  }
  int savedErrno = errno;
  close(fd);  // also releases the lock
  errno = savedErrno;
  return ok;
}

}  // namespace report
