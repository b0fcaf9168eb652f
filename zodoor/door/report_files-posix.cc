// The report files on POSIX: one descriptor per append, under an exclusive fcntl lock.
#include "zodoor/door/report_files_host.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zodoor/base/fd_io.h"

namespace report::host {

namespace {

int fd(const OpenFile& file) { return static_cast<int>(file.handle); }

}  // namespace

bool openLocked(const std::string& path, OpenFile& file) {
  std::optional<fdio::RegularFile> regular;
  // A link in the file's place is refused (ELOOP), not written through, and so is what is no
  // regular file (ENODEV).
  do {
    regular = fdio::openRegular(path, O_RDWR | O_CREAT | O_NOFOLLOW, 0666);
  } while (!regular && errno == EINTR);
  if (!regular) return false;
  const int opened = regular->fd;
  file.handle = opened;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (fcntl(opened, F_SETLKW, &lock) != 0) {
    if (errno != EINTR) {
      closeFile(file);
      return false;
    }
  }
  return true;
}

bool fileSize(const OpenFile& file, int64_t& size) {
  struct stat info {};
  if (fstat(fd(file), &info) != 0) return false;
  size = info.st_size;
  return true;
}

bool readAt(const OpenFile& file, int64_t at, int64_t count, std::string& bytes) {
  bytes.assign(static_cast<size_t>(count), '\0');
  std::optional<size_t> n = fdio::readFullAt(fd(file), bytes, at);
  if (!n) return false;
  bytes.resize(*n);
  return true;
}

bool writeAt(const OpenFile& file, int64_t at, std::string_view bytes) {
  return fdio::writeAllAt(fd(file), bytes, at);
}

bool truncateTo(const OpenFile& file, int64_t size) {
  return ftruncate(fd(file), static_cast<off_t>(size)) == 0;
}

void closeFile(const OpenFile& file) {
  int saved = errno;
  close(fd(file));
  errno = saved;
}

}  // namespace report::host
