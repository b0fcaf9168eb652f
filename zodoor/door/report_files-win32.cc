// The report files on Windows: one handle per append, under an exclusive LockFileEx lock.
#include "zodoor/door/report_files_host.h"

#include <windows.h>

#include <cerrno>

#include "zodoor/base/system_error.h"

namespace report::host {

namespace {

// Windows locks are mandatory: a lock on the file's bytes would make another node's reading of
// the report fail. Every append locks this one byte far past any report's end instead, which
// no read or write touches.
constexpr uint64_t kLockOffset = uint64_t{1} << 62;

HANDLE handleOf(const OpenFile& file) { return reinterpret_cast<HANDLE>(file.handle); }

OVERLAPPED at(uint64_t offset) {
  OVERLAPPED where{};
  where.Offset = static_cast<DWORD>(offset);
  where.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return where;
}

}  // namespace

bool openLocked(const std::string& path, OpenFile& file) {
  // A link (a reparse point) in the file's place is opened as itself and refused (ELOOP), not
  // written through; a pipe or device is refused too (ENODEV).
  HANDLE opened =
      CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return syserr::failFromLastError();
  file.handle = reinterpret_cast<std::intptr_t>(opened);
  BY_HANDLE_FILE_INFORMATION info{};
  int refused = GetFileType(opened) != FILE_TYPE_DISK ? ENODEV : 0;
  if (refused == 0 && GetFileInformationByHandle(opened, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
    refused = ELOOP;
  if (refused != 0) {
    closeFile(file);
    errno = refused;
    return false;
  }
  OVERLAPPED where = at(kLockOffset);
  if (!LockFileEx(opened, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &where)) {
    syserr::failFromLastError();
    closeFile(file);
    return false;
  }
  return true;
}

bool fileSize(const OpenFile& file, int64_t& size) {
  LARGE_INTEGER bytes;
  if (!GetFileSizeEx(handleOf(file), &bytes)) return syserr::failFromLastError();
  size = bytes.QuadPart;
  return true;
}

bool readAt(const OpenFile& file, int64_t offset, int64_t count, std::string& bytes) {
  bytes.assign(static_cast<size_t>(count), '\0');
  size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED where = at(static_cast<uint64_t>(offset) + done);
    DWORD got = 0;
    if (!ReadFile(handleOf(file), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                  &got, &where)) {
      if (GetLastError() == ERROR_HANDLE_EOF) break;
      return syserr::failFromLastError();
    }
    if (got == 0) break;
    done += got;
  }
  bytes.resize(done);
  return true;
}

bool writeAt(const OpenFile& file, int64_t offset, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    OVERLAPPED where = at(static_cast<uint64_t>(offset) + done);
    DWORD written = 0;
    if (!WriteFile(handleOf(file), bytes.data() + done, static_cast<DWORD>(bytes.size() - done),
                   &written, &where))
      return syserr::failFromLastError();
    if (written == 0) {
      errno = ENOSPC;
      return false;
    }
    done += written;
  }
  return true;
}

bool truncateTo(const OpenFile& file, int64_t size) {
  LARGE_INTEGER end;
  end.QuadPart = size;
  if (!SetFilePointerEx(handleOf(file), end, nullptr, FILE_BEGIN) || !SetEndOfFile(handleOf(file)))
    return syserr::failFromLastError();
  return true;
}

void closeFile(const OpenFile& file) {
  int saved = errno;
  CloseHandle(handleOf(file));  // also releases the lock
  errno = saved;
}

}  // namespace report::host
