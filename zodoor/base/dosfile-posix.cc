// DOS files on POSIX: directory scans, stat, and reads and writes by descriptor.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/dosfile_host.h"
#include "zodoor/base/fd_io.h"

namespace dos {

bool exists(std::string_view path) {
  struct stat st;
  return ::stat(std::string(path).c_str(), &st) == 0;
}

namespace host {

std::optional<std::string> entryIgnoringCase(const std::string& dir, const std::string& name) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* entry = readdir(d)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(d);
  return found;
}

std::optional<ReadingFile> openForReading(const std::string& path) {
  const std::optional<fdio::RegularFile> file = fdio::openRegular(path, O_RDONLY);
  if (!file) return std::nullopt;
  return ReadingFile{.handle = file->fd,
                     .size = file->size > 0 ? static_cast<size_t>(file->size) : 0};
}

std::optional<size_t> readFull(ReadingFile file, std::span<char> into) {
  return fdio::readFull(static_cast<int>(file.handle), into);
}

void closeReading(ReadingFile file) { ::close(static_cast<int>(file.handle)); }

void populate(std::span<char> memory) {
#ifdef MADV_POPULATE_WRITE
  // The whole pages inside the memory: madvise takes no part of a page. A host too old for this
  // advice refuses it, and the pages come one fault at a time as before.
  const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(memory.data());
  const uintptr_t from = (start + page - 1) & ~(page - 1);
  const uintptr_t to = (start + memory.size()) & ~(page - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)memory;
#endif
}

std::optional<WritingFile> openForWriting(const std::string& path, WriteMode mode) {
  const int flags = mode == WriteMode::Append ? O_APPEND : O_TRUNC;
  // A link in the file's place is refused (ELOOP), not written through; a FIFO without a
  // reader is refused (ENXIO), not waited for.
  const int fd =
      ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | flags, 0666);
  if (fd < 0) return std::nullopt;
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return WritingFile{fd};
}

bool writeAll(WritingFile file, std::string_view bytes) {
  return fdio::writeAll(static_cast<int>(file.handle), bytes);
}

bool closeWriting(WritingFile file) { return ::close(static_cast<int>(file.handle)) == 0; }

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool renameReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_EXCHANGE
  // Linux's ext4 writes a file renamed over another out to disk before the rename returns (a
  // guard for programs that never sync), which cost a nightly run over the last night's
  // bulletins a tenth to a fifth of its time. Swapping the two names and then removing the old
  // file is the same one step for readers without that wait. A folder in the file's place is
  // swapped back and refused, as a rename refuses it; where the swap is not known (another
  // file system, no file there yet) the rename does the work.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0) {
    if (::unlink(from.c_str()) == 0 || errno != EISDIR) return true;
    ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE);
    errno = EISDIR;
    return false;
  }
#endif
  return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<WritingFile> createNew(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return std::nullopt;
  return WritingFile{fd};
}

// The modification time in nanoseconds: from st_mtim where the system has it (POSIX 2008,
// Linux), else the whole seconds of st_mtime (macOS names the field otherwise).
template <class Stat>
int64_t modifiedNanoseconds(const Stat& st) {
  if constexpr (requires { st.st_mtim.tv_nsec; })
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  else
    return static_cast<int64_t>(st.st_mtime) * 1000000000;
}

int64_t stampTime(std::chrono::system_clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return FileStamp{.size = static_cast<int64_t>(st.st_size), .modified = modifiedNanoseconds(st)};
}

}  // namespace host

}  // namespace dos
