// DOS files on Windows: reads and writes by handle, shared with other nodes' readers and
// writers as POSIX files are.
#include "zodoor/base/dosfile.h"
#include "zodoor/base/dosfile_host.h"

#include <windows.h>

#include <cerrno>

#include "zodoor/base/system_error.h"

namespace dos {

namespace {

// Other nodes may read, write or delete the same files at the same time, as on POSIX.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool isDirectory(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// A handle of path for the given access; INVALID_HANDLE_VALUE with errno set as POSIX would
// report it: EISDIR for a folder; for a file to be read, ENODEV for what is no disk file (a
// pipe, a device); for a file to be written, ELOOP for a link (a reparse point), which is not
// written through.
HANDLE openFile(const std::string& path, DWORD access, DWORD disposition, bool written) {
  if (isDirectory(path)) {
    errno = EISDIR;
    return INVALID_HANDLE_VALUE;
  }
  // Before the open too: emptying a file to replace it must not empty the link instead.
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (written && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    errno = ELOOP;
    return INVALID_HANDLE_VALUE;
  }
  DWORD flags = FILE_ATTRIBUTE_NORMAL | (written ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  HANDLE file = CreateFileA(path.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    syserr::failFromLastError();
    return file;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  int refused = 0;
  if (!written && GetFileType(file) != FILE_TYPE_DISK) {
    refused = ENODEV;
  } else if (written && GetFileInformationByHandle(file, &info) &&
             (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    refused = ELOOP;
  }
  if (refused != 0) {
    CloseHandle(file);
    errno = refused;
    return INVALID_HANDLE_VALUE;
  }
  return file;
}

}  // namespace

bool exists(std::string_view path) {
  return GetFileAttributesA(std::string(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

namespace host {

// Windows file names ignore letter case already: a name missing as written is missing in every
// other spelling too.
std::optional<std::string> entryIgnoringCase(const std::string&, const std::string&) {
  return std::nullopt;
}

std::optional<ReadingFile> openForReading(const std::string& path) {
  HANDLE file = openFile(path, GENERIC_READ, OPEN_EXISTING, false);
  // A file that another node is putting in place of one being read is missing for an instant
  // (see renameReplacing): a few short tries more before it counts as not there.
  for (int tries = 0; file == INVALID_HANDLE_VALUE && errno == ENOENT && tries < 3; ++tries) {
    Sleep(5);
    file = openFile(path, GENERIC_READ, OPEN_EXISTING, false);
  }
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  LARGE_INTEGER size;
  const bool sized = GetFileSizeEx(file, &size) && size.QuadPart > 0;
  return ReadingFile{.handle = reinterpret_cast<intptr_t>(file),
                     .size = sized ? static_cast<size_t>(size.QuadPart) : 0};
}

std::optional<size_t> readFull(ReadingFile file, std::span<char> into) {
  size_t done = 0;
  while (done < into.size()) {
    const size_t left = into.size() - done;
    const DWORD piece = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD got = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(file.handle), into.data() + done, piece, &got,
                  nullptr)) {
      syserr::failFromLastError();
      return std::nullopt;
    }
    if (got == 0) break;
    done += got;
  }
  return done;
}

void closeReading(ReadingFile file) { CloseHandle(reinterpret_cast<HANDLE>(file.handle)); }

// Windows gives ordinary memory no call that makes its pages present at once.
void populate(std::span<char>) {}

std::optional<WritingFile> openForWriting(const std::string& path, WriteMode mode) {
  // Appends go to the end of the moment, as O_APPEND does, also with another node appending.
  const bool append = mode == WriteMode::Append;
  HANDLE file = openFile(path, append ? FILE_APPEND_DATA : GENERIC_WRITE,
                         append ? OPEN_ALWAYS : CREATE_ALWAYS, true);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  return WritingFile{reinterpret_cast<intptr_t>(file)};
}

bool writeAll(WritingFile file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD piece = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    bool ok = WriteFile(reinterpret_cast<HANDLE>(file.handle), bytes.data(), piece, &written,
                        nullptr);
    if (!ok || written == 0) {
      // A write that takes nothing without an error has found the disk full.
      if (ok) SetLastError(ERROR_DISK_FULL);
      return syserr::failFromLastError();
    }
    bytes.remove_prefix(written);
  }
  return true;
}

bool closeWriting(WritingFile file) {
  if (!CloseHandle(reinterpret_cast<HANDLE>(file.handle))) return syserr::failFromLastError();
  return true;
}

bool removeFile(const std::string& path) {
  if (isDirectory(path)) {
    errno = EISDIR;
    return false;
  }
  if (DeleteFileA(path.c_str())) return true;
  DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
  errno = syserr::errnoFor(error);
  return false;
}

std::optional<WritingFile> createNew(const std::string& path) {
  // CREATE_NEW fails on anything of that name, a link included; the reparse-point flag keeps a
  // link made in between from being followed, and such a file is refused.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, kShareAll, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    syserr::failFromLastError();
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(file, &info) &&
      (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    CloseHandle(file);
    errno = EEXIST;
    return std::nullopt;
  }
  return WritingFile{reinterpret_cast<intptr_t>(file)};
}

namespace {

// FileRenameInfoEx and its flags, which not every SDK names.
constexpr auto kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;

// The rename in one step that also replaces a file others have open: Windows 10 on NTFS can;
// false where it cannot (an older Windows, another file system, wine).
bool renameReplacingInOneStep(const std::string& from, const std::string& to) {
  HANDLE file = CreateFileA(from.c_str(), DELETE, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const int chars = MultiByteToWideChar(CP_ACP, 0, to.c_str(), -1, nullptr, 0);
  struct Rename {
    DWORD flags;
    HANDLE rootDirectory;
    DWORD fileNameLength;
    WCHAR fileName[1];
  };
  std::string buffer(sizeof(Rename) + static_cast<size_t>(chars) * sizeof(WCHAR), '\0');
  auto* info = reinterpret_cast<Rename*>(buffer.data());
  info->flags = kRenameReplaceIfExists | kRenamePosixSemantics;
  MultiByteToWideChar(CP_ACP, 0, to.c_str(), -1, info->fileName, chars);
  info->fileNameLength = static_cast<DWORD>((chars - 1) * sizeof(WCHAR));
  const bool renamed = SetFileInformationByHandle(file, kFileRenameInfoEx, info,
                                                  static_cast<DWORD>(buffer.size()));
  CloseHandle(file);
  return renamed;
}

}  // namespace

bool renameReplacing(const std::string& from, const std::string& to) {
  if (renameReplacingInOneStep(from, to)) return true;
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  const DWORD error = GetLastError();
  // A folder in the file's place is refused as POSIX refuses it, not as access denied.
  if (isDirectory(to)) {
    errno = EISDIR;
    return false;
  }
  if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
    errno = syserr::errnoFor(error);
    return false;
  }
  // Another node reads the old file: it may be renamed but not replaced. It moves aside (its
  // reader reads on), the new file takes the name, and the old one goes once its reader closes
  // it. A reader that opens the name in between finds nothing for an instant, which
  // openForReading waits out.
  std::string aside;
  for (int n = 0; n < 10 && aside.empty(); ++n) {
    const std::string name = to + ".OLD" + (n == 0 ? "" : std::to_string(n));
    if (MoveFileExA(to.c_str(), name.c_str(), MOVEFILE_REPLACE_EXISTING)) aside = name;
  }
  if (aside.empty()) return syserr::failFromLastError();
  if (!MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    const DWORD failed = GetLastError();
    MoveFileExA(aside.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING);
    errno = syserr::errnoFor(failed);
    return false;
  }
  DeleteFileA(aside.c_str());
  return true;
}

int64_t stampTime(std::chrono::system_clock::time_point time) {
  // A file time counts 100-nanosecond units from 1601, 11644473600 seconds before 1970.
  constexpr int64_t kFrom1601 = 11644473600LL * 10000000;
  using FileTimeUnits = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  return std::chrono::duration_cast<FileTimeUnits>(time.time_since_epoch()).count() + kFrom1601;
}

std::optional<FileStamp> stampOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
    syserr::failFromLastError();
    return std::nullopt;
  }
  const auto join = [](DWORD high, DWORD low) {
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
  };
  return FileStamp{
      .size = join(data.nFileSizeHigh, data.nFileSizeLow),
      .modified = join(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime)};

}

}  // namespace host

}  // namespace dos
