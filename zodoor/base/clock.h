// Local date and time, behind a seam: ZODOOR_NOW="YYYY-MM-DD HH:MM:SS" in the environment
// fixes them (for tests); otherwise they are the system's local time.
#pragma once

namespace clock_seam {

struct LocalTime {
  int year, month, day, hour, minute, second;
};

LocalTime now();

// The system's local time, ZODOOR_NOW aside (clock-posix.cc, clock-win32.cc).
LocalTime systemNow();

}  // namespace clock_seam
