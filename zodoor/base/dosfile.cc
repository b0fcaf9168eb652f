// DOS files on this host: path joining, case-insensitive look-up, text lines, whole-file I/O.
#include "zodoor/base/dosfile.h"

#include <cerrno>

#include "zodoor/base/fatal.h"

namespace dos {

namespace {

void writeOrFailAs(std::string_view path, std::string_view bytes, host::WriteMode mode,
                   std::source_location where) {
  if (!host::writeWhole(resolve(path), bytes, mode)) fatal::failErrno(errno, where);
}

}  // namespace

std::string resolve(std::string_view path) {
  std::string p(path);
  if (p.empty() || exists(p)) return p;
  size_t slash = p.find_last_of('/');
  std::string dir = slash == std::string::npos ? "" : p.substr(0, slash);
  std::string name = slash == std::string::npos ? p : p.substr(slash + 1);
  if (name.empty()) return p;
  // A directory copied from DOS may be in any case too.
  if (!dir.empty() && !exists(dir)) dir = resolve(dir);
  std::optional<std::string> match = host::entryIgnoringCase(dir, name);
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
  std::string_view line;
  while (nextLine(bytes, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string_view> views = lineViews(bytes);
  return std::vector<std::string>(views.begin(), views.end());
}

std::optional<std::string> readFile(std::string_view path) {
  return host::readWhole(resolve(path));
}

std::string readFileOrFail(std::string_view path, std::source_location where) {
  std::optional<std::string> data = readFile(path);
  if (!data) fatal::failErrno(errno, where);
  return std::move(*data);
}

void appendOrFail(std::string_view path, std::string_view bytes, std::source_location where) {
  writeOrFailAs(path, bytes, host::WriteMode::Append, where);
}

void writeOrFail(std::string_view path, std::string_view bytes, std::source_location where) {
  writeOrFailAs(path, bytes, host::WriteMode::Replace, where);
}

void removeIfExists(std::string_view path, std::source_location where) {
  if (!host::removeFile(resolve(path))) fatal::failErrno(errno, where);
}

}  // namespace dos
