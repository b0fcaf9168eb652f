// One bulletin rebuild at a time on Windows: a directory takes no LockFileEx lock, so the lock is
// on the door directory's ZODOOR.CFG, which every rebuild reads, on one byte far past its end:
// Windows locks are mandatory, and the lock must not keep a visit from reading the file.
#include "zodoor/bulletins/rebuild_lock.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace bulletins {

namespace {

constexpr unsigned long long kLockOffset = 1ull << 62;

OVERLAPPED lockPosition() {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(kLockOffset);
  where.OffsetHigh = static_cast<DWORD>(kLockOffset >> 32);
  return where;
}

}  // namespace

RebuildLock::RebuildLock() {
  fd_ = _open("ZODOOR.CFG", _O_RDONLY | _O_BINARY | _O_NOINHERIT);
  if (fd_ < 0) return;
  OVERLAPPED where = lockPosition();
  auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd_));
  if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where)) {
    _close(fd_);
    fd_ = -1;
  }
}

RebuildLock::~RebuildLock() {
  if (fd_ >= 0) _close(fd_);  // closing releases the lock
}

}  // namespace bulletins
