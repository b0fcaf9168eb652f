// One bulletin rebuild at a time: an flock on the current directory itself, so no lock file is
// left behind.
#include "zodoor/bulletins/rebuild_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bulletins {

RebuildLock::RebuildLock() {
  fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno != EINTR) {
      ::close(fd_);
      fd_ = -1;
      return;
    }
  }
}

RebuildLock::~RebuildLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace bulletins
