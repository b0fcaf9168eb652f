// Today's date for the letter, through a seam that tests can set.
#pragma once

namespace hx {

// The current year; HXNETAPP_TODAY=YYYY-MM-DD in the environment stands in for the clock.
int currentYear();

// The year of a YYYY-MM-DD text, or 0 when it is not one.
int yearOfDateText(const char* text);

// The year of the system's local date (today-posix.cc, today-win32.cc).
int systemYear();

}  // namespace hx
