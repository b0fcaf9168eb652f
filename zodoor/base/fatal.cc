// The fatal error report: the large ERROR! on the screen, the message, and the DFRAME.ERR line.
#include "zodoor/base/fatal.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "zodoor/base/clock.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/local_console.h"

namespace fatal {

namespace {

ReportScreen reportScreen = nullptr;
ExitHook exitHook = nullptr;

struct Message {
  int code;
  const char* text;
};

const Message kMessages[] = {
    {5, "Illegal Function Call"}, {6, "Overflow"},
    {7, "Out of Memory"},         {9, "Subscript out of range"},
    {11, "Division by Zero"},     {13, "Type Mismatch"},
    {14, "Out of String Space"},  {24, "Device Timeout"},
    {52, "Bad File Number"},      {53, "File not found"},
    {54, "Bad File Mode"},        {55, "File already OPEN"},
    {57, "Device I/O Error"},     {58, "File Already Exists"},
    {61, "Disk Full"},            {62, "Input Past End"},
    {63, "Bad record number"},    {64, "Bad file name"},
    {68, "Device unavailable"},   {70, "Permission denied"},
    {75, "Path/File access error"}, {76, "Path not found"},
};

struct ErrnoCode {
  int errnoValue;
  int code;
};

const ErrnoCode kErrnoCodes[] = {
    {ENOENT, kFileNotFound},      {ENOSPC, kDiskFull},
#ifdef EDQUOT
    {EDQUOT, kDiskFull},
#endif
    {EFBIG, kDiskFull},           {EACCES, kPermissionDenied},
    {EPERM, kPermissionDenied},   {EROFS, kPermissionDenied},
    {EIO, kDeviceIOError},        {ENOTDIR, kPathNotFound},
    {EISDIR, kPathFileAccessError}, {ENAMETOOLONG, kBadFileName},
    {EEXIST, kFileAlreadyExists}, {EBADF, kBadFileNumber},
    {ENOMEM, kOutOfMemory},       {ENXIO, kDeviceUnavailable},
    {ENODEV, kDeviceUnavailable}, {ETIMEDOUT, kDeviceTimeout},
};

// Letter shapes for the large ERROR!: eight rows of eight cells, "#" where the letter is inked.
struct BigLetter {
  char letter;
  const char* rows[8];
};

const BigLetter kBigLetters[] = {
    {'E', {"####### ", " ##   # ", " ## #   ", " ####   ", " ## #   ", " ##   # ", "####### ", "        "}},
    {'R', {"######  ", " ##  ## ", " ##  ## ", " #####  ", " ## ##  ", " ##  ## ", "###  ## ", "        "}},
    {'O', {"  ###   ", " ## ##  ", "##   ## ", "##   ## ", "##   ## ", " ## ##  ", "  ###   ", "        "}},
    {'!', {"  ##    ", " ####   ", " ####   ", "  ##    ", "  ##    ", "        ", "  ##    ", "        "}},
};

const BigLetter& bigLetter(char c) {
  for (const BigLetter& l : kBigLetters)
    if (l.letter == c) return l;
  return kBigLetters[3];
}

// The report on the sysop's console in the batch modes.
void drawOnLocalConsole(int code, std::string_view text) {
  localcon::clear();
  localcon::bell();
  for (int r = 0; r < 8; ++r) {
    localcon::moveTo(8 + r, 20);
    localcon::color(15 + 16, 4);  // blinking white on red
    localcon::print(bigRow("ERROR!", r));
    localcon::color(7, 0);
  }
  localcon::moveTo(20, 20);
  localcon::color(12 + 16, 0);
  localcon::print(text);
  localcon::color(15, 0);
  localcon::print("  Aborting.......");
  localcon::color(7, 0);
  localcon::printLine();
  localcon::flush();
  (void)code;
}

std::string twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

// One DFRAME.ERR line; numbers carry one blank before and after, as the DOS original wrote them.
std::string logLine(int code, int line) {
  clock_seam::LocalTime t = clock_seam::now();
  std::string date = twoDigits(t.month) + "-" + twoDigits(t.day) + "-" + std::to_string(t.year);
  std::string time = twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
  return "DoorFrame: ERROR # " + (" " + std::to_string(code) + " ") + " in Line" +
         (" " + std::to_string(line) + " ") + " ON " + date + " AT " + time + "\r\n";
}

}  // namespace

void fail(int code, std::source_location where) {
  throw Error{code, static_cast<int>(where.line()), {}};
}

void failErrno(int errnoValue, std::source_location where) {
  fail(codeForErrno(errnoValue), where);
}

void failErrnoNoting(int errnoValue, std::string note, std::source_location where) {
  failNoting(codeForErrno(errnoValue), std::move(note), where);
}

void failNoting(int code, std::string note, std::source_location where) {
  throw Error{code, static_cast<int>(where.line()), std::move(note)};
}

int codeForErrno(int errnoValue) {
  for (const ErrnoCode& e : kErrnoCodes)
    if (e.errnoValue == errnoValue) return e.code;
  return kDeviceIOError;
}

std::string_view message(int code) {
  for (const Message& m : kMessages)
    if (m.code == code) return m.text;
  return "Undefined error";
}

std::string bigRow(std::string_view word, int r) {
  std::string out;
  for (char c : word) {
    for (const char* p = bigLetter(c).rows[r]; *p; ++p) out += *p;
  }
  return out;
}

void setReportScreen(ReportScreen screen) { reportScreen = screen; }
void setExitHook(ExitHook hook) { exitHook = hook; }

void ReportError(int code, int line, std::string_view note) {
  if (reportScreen) {
    reportScreen(code, message(code));
  } else {
    drawOnLocalConsole(code, message(code));
  }
  if (!std::getenv("ZODOOR_NO_PAUSE"))
    std::this_thread::sleep_for(std::chrono::milliseconds(2000));
  std::string logNote;
  if (!dos::append("DFRAME.ERR", logLine(code, line)))
    logNote = "DFRAME.ERR: " + dos::failureReason(errno);
  if (exitHook) exitHook();
  if (!note.empty()) localcon::tellSysop(note);
  if (!logNote.empty()) localcon::tellSysop(logNote);
  std::fflush(stdout);
  std::_Exit(1);
}

}  // namespace fatal
