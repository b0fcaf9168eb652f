// DOS files on this host: path joining, case-insensitive look-up, text lines, whole-file I/O.
#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// dir joined to name with "/"; a backslash in dir counts as "/". The result is resolved.
std::string joinPath(std::string_view dir, std::string_view name);
// path itself when it exists; otherwise a case-insensitive match of its last part in the same
// directory; otherwise path unchanged (so that opening it fails as usual).
std::string resolve(std::string_view path);
bool exists(std::string_view path);

// Lines of a DOS text: each ends at CR LF or LF (a lone CR stays in the line); a last line
// without an end counts. Bytes are kept as they are.
std::vector<std::string> splitLines(std::string_view bytes);
// The same lines as views into bytes, for readers that keep the file's text.
std::vector<std::string_view> lineViews(std::string_view bytes);
// Takes the first of those lines off the front of rest, for readers that go through a text
// once; false when rest is empty (no line is left).
inline bool nextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  size_t lf = rest.find('\n');
  if (lf == std::string_view::npos) {
    line = rest;
    rest = {};
    return true;
  }
  line = rest.substr(0, lf > 0 && rest[lf - 1] == '\r' ? lf - 1 : lf);
  rest.remove_prefix(lf + 1);
  return true;
}

// The whole file, or nullopt when it cannot be opened (errno tells why).
std::optional<std::string> readFile(std::string_view path);
// Failures below end the program through the fatal report, with the caller's line.
// The whole file; a failure ends the program through the fatal report.
std::string readFileOrFail(std::string_view path,
                           std::source_location where = std::source_location::current());
// Appends bytes at the end of the file, creating it; a failure ends the program.
void appendOrFail(std::string_view path, std::string_view bytes,
                  std::source_location where = std::source_location::current());
// Replaces the file's contents; a failure ends the program.
void writeOrFail(std::string_view path, std::string_view bytes,
                 std::source_location where = std::source_location::current());
// Deletes the file when it exists; a failure other than "not there" ends the program.
void removeIfExists(std::string_view path,
                    std::source_location where = std::source_location::current());

// The host's file calls (dosfile-posix.cc), on paths already resolved; each failure leaves
// errno set.
namespace host {

// The entry of dir ("" for the current directory) whose name equals name ignoring letter case.
std::optional<std::string> entryIgnoringCase(const std::string& dir, const std::string& name);
// The whole file; nullopt when it cannot be opened or read, or is a directory.
std::optional<std::string> readWhole(const std::string& path);
enum class WriteMode { Append, Replace };
// Writes all of bytes to the file, creating it; false when any part fails.
bool writeWhole(const std::string& path, std::string_view bytes, WriteMode mode);
// True when the file is gone, also when it was never there.
bool removeFile(const std::string& path);

}  // namespace host

}  // namespace dos
