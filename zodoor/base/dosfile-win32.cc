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

bool renameReplacing(const std::string& from, const std::string& to) {
  // A reader that opened the old file without delete sharing (a BBS's own viewer, say) blocks
  // the replace until it closes it: a few tries a moment apart before giving up.
  constexpr int kTries = 20;
  constexpr DWORD kPauseMs = 50;
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
    const DWORD error = GetLastError();
    const bool busy = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
    if (!busy || attempt == kTries) {
      errno = syserr::errnoFor(error);
      return false;
    }
    Sleep(kPauseMs);
  }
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
