// The one fatal-error path: any unexpected error unwinds to main, which reports it and ends.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

namespace fatal {

// Error numbers of the fatal report, as the DOS original numbered them.
enum Code : int {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kOutOfStringSpace = 14,
  kDeviceTimeout = 24,
  kBadFileNumber = 52,
  kFileNotFound = 53,
  kBadFileMode = 54,
  kFileAlreadyOpen = 55,
  kDeviceIOError = 57,
  kFileAlreadyExists = 58,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,
  kBadFileName = 64,
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
};

// Thrown by fail(); caught only by main.
struct Error {
  int code;
  int line;
  std::string note;  // for the sysop's standard error after the report; empty for none
};

// Ends the program through the fatal error report; line is the failing statement's.
[[noreturn]] void fail(int code, std::source_location where = std::source_location::current());
// The same for a failed system call: the error number is worked out from errno.
[[noreturn]] void failErrno(int errnoValue,
                            std::source_location where = std::source_location::current());
// The same with a line for the sysop's standard error, for a report whose message alone would
// not say which file it means ("File not found" for ZODOOR.CFG).
[[noreturn]] void failErrnoNoting(int errnoValue, std::string note,
                                  std::source_location where = std::source_location::current());
// The same for an error number of the report's own.
[[noreturn]] void failNoting(int code, std::string note,
                             std::source_location where = std::source_location::current());
// The report's number for a system errno value.
int codeForErrno(int errnoValue);
// The report's message for an error number ("Undefined error" for unknown ones).
std::string_view message(int code);

// The fatal error report: the large ERROR! with the message, DFRAME.ERR appended, the note (if
// any) on standard error once the terminal is back, exit code 1. The screen part goes to the
// door's caller when a door visit has installed a screen for it.
[[noreturn]] void ReportError(int code, int line, std::string_view note = {});

// A door visit replaces the local console drawing of the report with its own; it is called
// with the error number and message before DFRAME.ERR is written.
using ReportScreen = void (*)(int code, std::string_view message);
// Row r (0..7) of a word in the report's large letters ("#" where a letter is inked).
std::string bigRow(std::string_view word, int r);
void setReportScreen(ReportScreen screen);
// Called just before the program ends, e.g. to put the terminal back.
using ExitHook = void (*)();
void setExitHook(ExitHook hook);

}  // namespace fatal
