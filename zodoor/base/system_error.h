// Windows error codes as errno values: a failed file call on Windows is numbered in the fatal
// report as the same failure is on POSIX (system_error-win32.cc; POSIX calls set errno).
#pragma once

namespace syserr {

// The errno value for a Windows error code; EIO for one without a counterpart.
int errnoFor(unsigned long windowsError);
// Sets errno from the calling thread's last Windows error; false, for a failure path's return.
bool failFromLastError();

}  // namespace syserr
