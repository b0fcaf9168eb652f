// One bulletin rebuild at a time in the door directory: a sysop's nightly event and callers
// pressing "update" on other nodes would otherwise delete and append to the same files at once.
#pragma once

namespace bulletins {

// Holds an exclusive lock on the current directory while it lives; waits for another rebuild
// to finish first. Where the file system cannot lock, the rebuild goes on without it.
class RebuildLock {
 public:
  RebuildLock();
  ~RebuildLock();
  RebuildLock(const RebuildLock&) = delete;
  RebuildLock& operator=(const RebuildLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace bulletins
