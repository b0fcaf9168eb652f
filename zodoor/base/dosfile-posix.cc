// DOS files on POSIX: directory scans, stat, and whole-file reads and writes by descriptor.
#include "zodoor/base/dosfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> readWhole(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return std::nullopt;
  }
  // One byte more than the file's size, so that the first piece already finds the end; a file
  // that grows meanwhile takes further pieces.
  size_t piece = (st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0) + 1;
  std::string data;
  for (;;) {
    size_t at = data.size();
    data.resize(at + piece);
    std::optional<size_t> n = fdio::readFull(fd, std::span<char>(data).subspan(at));
    if (!n) {
      int saved = errno;
      ::close(fd);
      errno = saved;
      return std::nullopt;
    }
    data.resize(at + *n);
    if (*n < piece) break;
    piece = 65536;
  }
  ::close(fd);
  return data;
}

std::optional<ReadingFile> openForReading(const std::string& path) {
  // A directory opens, and its first read fails with EISDIR.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  return ReadingFile{fd};
}

std::optional<size_t> readSome(ReadingFile file, std::span<char> into) {
  for (;;) {
    const ssize_t n = ::read(static_cast<int>(file.handle), into.data(), into.size());
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return std::nullopt;
  }
}

void closeReading(ReadingFile file) { ::close(static_cast<int>(file.handle)); }

std::optional<WritingFile> openForWriting(const std::string& path, WriteMode mode) {
  const int flags = mode == WriteMode::Append ? O_APPEND : O_TRUNC;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) return std::nullopt;
  return WritingFile{fd};
}

bool writeAll(WritingFile file, std::string_view bytes) {
  return fdio::writeAll(static_cast<int>(file.handle), bytes);
}

bool closeWriting(WritingFile file) { return ::close(static_cast<int>(file.handle)) == 0; }

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace host

}  // namespace dos
