// What the line's tests need of the host: a connected socket pair, the door's end for the line
// and the caller's end for the test (line-posix_test.cc, line-win32_test.cc), and CPU time.
#pragma once

#include <cstdint>
#include <string>

namespace console::line::testing {

class CallerSocket {
 public:
  CallerSocket();  // connected, or a test failure
  ~CallerSocket();
  CallerSocket(const CallerSocket&) = delete;
  CallerSocket& operator=(const CallerSocket&) = delete;

  // The door's end as the line takes it (a descriptor, or a socket handle's number).
  int doorEnd() const { return door_; }
  void send(const std::string& bytes);
  // What has come from the door, at most a small buffer's worth.
  std::string receive();
  void hangUp();

 private:
  std::intptr_t door_ = -1, caller_ = -1;
};

// CPU time of this process in milliseconds, to see that a wait does not spin.
int64_t cpuMs();

}  // namespace console::line::testing
