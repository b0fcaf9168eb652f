// Windows error codes as errno values, as the fatal report counts them.
#include "zodoor/base/system_error.h"

#include <windows.h>

#include <cerrno>

namespace syserr {

namespace {

struct Counterpart {
  DWORD windowsError;
  int errnoValue;
};

// A missing folder on the way is "not found" on POSIX too, and so is a name that Windows
// cannot hold: the same ZODOOR.CFG ends with the same report on either system.
const Counterpart kCounterparts[] = {
    {ERROR_FILE_NOT_FOUND, ENOENT},      {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_INVALID_NAME, ENOENT},        {ERROR_BAD_NETPATH, ENOENT},
    {ERROR_BAD_PATHNAME, ENOENT},        {ERROR_INVALID_DRIVE, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},       {ERROR_SHARING_VIOLATION, EACCES},
    {ERROR_LOCK_VIOLATION, EACCES},      {ERROR_NETWORK_ACCESS_DENIED, EACCES},
    {ERROR_WRITE_PROTECT, EROFS},        {ERROR_DISK_FULL, ENOSPC},
    {ERROR_HANDLE_DISK_FULL, ENOSPC},    {ERROR_FILE_TOO_LARGE, EFBIG},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG},
    {ERROR_DIRECTORY, ENOTDIR},          {ERROR_FILE_EXISTS, EEXIST},
    {ERROR_ALREADY_EXISTS, EEXIST},      {ERROR_INVALID_HANDLE, EBADF},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},   {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_NOT_READY, ENXIO},            {ERROR_DEV_NOT_EXIST, ENODEV},
    {ERROR_SEM_TIMEOUT, ETIMEDOUT},
};

}  // namespace

int errnoFor(unsigned long windowsError) {
  for (const Counterpart& c : kCounterparts)
    if (c.windowsError == windowsError) return c.errnoValue;
  return EIO;
}

bool failFromLastError() {
  errno = errnoFor(GetLastError());
  return false;
}

}  // namespace syserr
