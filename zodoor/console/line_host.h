// The host's part of the caller's line beneath line.cc, for it, its platform parts and their
// tests only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "zodoor/console/line.h"

namespace console::line {

// The host's part (line-posix.cc, line-win32.cc) beneath the shared reading and sending of
// line.cc: the waits, reads and writes on the line's ends.
namespace host {

// Sets the line's ends up for the calls below.
void open(const Options& options);
// Milliseconds on a clock that only goes forward.
int64_t nowMs();
// Whether the line is gone: end of input, a read or write error, a hang-up signal.
bool lost();
// Waits until deadline (negative: no limit) for the caller's bytes and appends what came, as it
// came (telnet commands and all); false when nothing came in time or the line is gone.
bool receive(int64_t deadline, std::string& bytes);
// Waits until deadline or the caller's hang-up; bytes that come meanwhile may be appended to
// arrived. True at a hang-up, when the caller's last bytes may still wait to be received.
bool awaitHangUp(int64_t deadline, std::string& arrived);
// Writes every byte; a line that takes none for the stall limit, or fails, is gone.
bool write(std::string_view bytes);
// Writes bytes as the program ends, also on a line that is gone; gives up after a short wait.
void writeFinal(std::string_view bytes);

}  // namespace host

}  // namespace console::line
