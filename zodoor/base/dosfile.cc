// DOS files on this host: path joining, case-insensitive look-up, text lines, whole-file I/O.
#include "zodoor/base/dosfile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include "zodoor/base/fatal.h"

namespace dos {

namespace {

// The entry of dir whose name equals name ignoring letter case, if any.
std::optional<std::string> caseInsensitiveEntry(const std::string& dir, const std::string& name) {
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

// Writes all of bytes to fd; false with errno set on failure.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

void writeWithFlags(std::string_view path, std::string_view bytes, int flags,
                    std::source_location where) {
  std::string target = resolve(path);
  int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
  if (fd < 0) fatal::failErrno(errno, where);
  if (!writeAll(fd, bytes)) {
    int saved = errno;
    ::close(fd);
    fatal::failErrno(saved, where);
  }
  if (::close(fd) != 0) fatal::failErrno(errno, where);
}

}  // namespace

bool exists(std::string_view path) {
  struct stat st;
  return ::stat(std::string(path).c_str(), &st) == 0;
}

std::string resolve(std::string_view path) {
  std::string p(path);
  if (p.empty() || exists(p)) return p;
  size_t slash = p.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : p.substr(0, slash);
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty()) return p;
  // A directory copied from DOS may be in any case too.
  if (!dir.empty() && !exists(dir)) dir = resolve(dir);
  std::optional<std::string> match = caseInsensitiveEntry(dir, name);
  if (!match) return p;
  return slash == std::string::npos ? *match : dir + "/" + *match;
}

std::string joinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  for (char& c : path)
    if (c == '\\') c = '/';
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return resolve(path);
}

std::vector<std::string_view> lineViews(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t lf = bytes.find('\n', start);
    if (lf == std::string_view::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    size_t end = lf;
    if (end > start && bytes[end - 1] == '\r') --end;
    lines.push_back(bytes.substr(start, end - start));
    start = lf + 1;
  }
  return lines;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string_view> views = lineViews(bytes);
  return std::vector<std::string>(views.begin(), views.end());
}

std::optional<std::string> readFile(std::string_view path) {
  std::string target = resolve(path);
  int fd = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string data;
  struct stat st;
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errno = EISDIR;
    return std::nullopt;
  }
  if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int saved = errno;
      ::close(fd);
      errno = saved;
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

std::string readFileOrFail(std::string_view path, std::source_location where) {
  std::optional<std::string> data = readFile(path);
  if (!data) fatal::failErrno(errno, where);
  return std::move(*data);
}

void appendOrFail(std::string_view path, std::string_view bytes, std::source_location where) {
  writeWithFlags(path, bytes, O_APPEND, where);
}

void writeOrFail(std::string_view path, std::string_view bytes, std::source_location where) {
  writeWithFlags(path, bytes, O_TRUNC, where);
}

void removeIfExists(std::string_view path, std::source_location where) {
  std::string target = resolve(path);
  if (::unlink(target.c_str()) != 0 && errno != ENOENT) fatal::failErrno(errno, where);
}

}  // namespace dos
