// DOS files on this host: path joining, case-insensitive look-up, text lines, whole-file I/O.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
// A path as a sysop writes it (a backslash counts as "/"), resolved.
std::string hostPath(std::string_view path);
// The path made absolute from the current directory, for messages that name a file or folder;
// "." is the current directory itself.
std::string fullPath(std::string_view path);

// Whether a new file can be made in the current directory: one of name is made and removed
// again (a file of that name already there is opened to append nothing and kept). False with
// errno set when it cannot.
bool canMakeFileHere(std::string_view name);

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

// Every reader of a whole file gives the most bytes that its kind of file may hold: a larger one
// is refused, not read into memory. Files are read only when they are regular files; a FIFO or a
// device in a file's place is never waited for.
// The whole file, or nullopt when it cannot be opened or read, is a directory (EISDIR), is no
// regular file (ENODEV) or holds more than limit bytes (EFBIG); errno tells why.
std::optional<std::string> readFile(std::string_view path, size_t limit);
// The file at path read a piece of pieceSize bytes at a time (the last one shorter), each given
// to eachPiece, for readers of fixed-size records that need not hold the whole file; a piece
// lasts until eachPiece returns, and eachPiece returning false stops the reading. False when
// the file cannot be opened or read (errno tells why).
bool forEachPiece(std::string_view path, size_t pieceSize,
                  const std::function<bool(std::string_view piece)>& eachPiece);
// Why a call here failed on a file, from the errno it left, for "PATH: reason": "the file is
// too large", "it is not a regular file", "it is a symbolic link, which the door does not write
// through", otherwise the system's words.
std::string failureReason(int errnoValue);
// Failures below end the program through the fatal report, with the caller's line; the report
// names no file, so it notes "PATH: reason" for the sysop's standard error (or the host's log).
// A file too large to read is out of memory, as it was on DOS.
[[noreturn]] void failOn(std::string_view path, int errnoValue,
                         std::source_location where = std::source_location::current());
// The whole file.
std::string readFileOrFail(std::string_view path, size_t limit,
                           std::source_location where = std::source_location::current());
// Appends bytes at the end of the file, creating it; false (errno set) when that fails. Files the
// door writes are never written through a link (ELOOP).
bool append(std::string_view path, std::string_view bytes);
// Appends bytes at the end of the file, creating it; a failure ends the program.
void appendOrFail(std::string_view path, std::string_view bytes,
                  std::source_location where = std::source_location::current());
// The bytes that the readers of lines below read at a time: a piece this size stays in the
// processor's cache while its lines are looked at.
inline constexpr size_t kLinePiece = 64 * 1024;
// The memory that forEachPieceOfLinesOrFail reads a file into. It is kept from one file to the
// next, so that reading several large files in turn touches fresh memory only once.
struct LineBuffer {
  std::unique_ptr<char[]> bytes;
  size_t capacity = 0;  // grows to hold the longest line
};
// The file at path read through buffer a piece at a time, each piece given to eachPiece: whole
// lines, ending just after a line end or at the end of the file, so that nextLine cuts the same
// lines from the pieces as from the whole file. A piece lasts until eachPiece returns. A failure
// to open or read the file, or one of more than limit bytes, ends the program.
void forEachPieceOfLinesOrFail(std::string_view path, size_t limit, LineBuffer& buffer,
                               const std::function<void(std::string_view lines)>& eachPiece,
                               std::source_location where = std::source_location::current());
// Where a reading of a file's pieces of lines stands.
struct PieceState {
  intptr_t handle = -1;  // the host's
  size_t kept = 0;       // bytes of an unfinished line
  size_t given = 0;      // where they start in the buffer, after the last piece given out
  size_t total = 0;      // bytes read
  bool ended = false;
};

// The lines of a file read a piece at a time, only as far as they are asked for: a screen file
// shown page by page is read as far as the pages shown. Lines as nextLine cuts them.
class LineReader {
 public:
  // Opens the file (found in any letter case, as resolve finds it), to be read as far as limit
  // bytes.
  LineReader(std::string_view path, size_t limit);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // False when the file could not be opened or is a directory (errno tells why).
  bool opened() const { return at_.handle != -1; }
  // The next line without its end, lasting until the next call; false at the end of the file
  // (or where a read fails or the limit is reached, which ends the lines there).
  bool next(std::string_view& line);
  // Whether the lines ended at a read that failed or at the limit (errno tells why), not at
  // the end of the file.
  bool failed() const { return failed_; }

 private:
  PieceState at_;
  size_t limit_;
  bool failed_ = false;
  LineBuffer buffer_;
  std::string_view rest_;  // of the piece read last
};

// A file written under a temporary name beside it (its name with ".NEW" added) and put in its
// place when complete, so that readers on other nodes see the old file or the new one, whole,
// never a missing or a cut-off one. The temporary file is made afresh, never through a link that
// someone left under its name, and is removed when the object goes without having been put in
// place (a run that fails half-way leaves the old file as it was).
class ReplacingFile {
 public:
  explicit ReplacingFile(std::string_view path);
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Adds bytes at the end of the new file (made by the first call); a failure ends the program,
  // a failure to make the file noting which one it is, as failOn does.
  void appendOrFail(std::string_view bytes,
                    std::source_location where = std::source_location::current());
  // Puts the new file in the place of the old one (an empty file when nothing was added); a
  // failure ends the program, noting the file that could not be replaced.
  void replaceOrFail(std::source_location where = std::source_location::current());

 private:
  std::string path_;
  std::string temporary_;  // once the new file is made
  intptr_t handle_ = -1;   // the host's, while the new file is open
};

// A file's size and the time it was last written, as the host keeps them: two stamps of a file
// are equal when it has not been written in between.
struct FileStamp {
  int64_t size = 0;
  int64_t modified = 0;  // in the host's units
  bool operator==(const FileStamp&) const = default;
};
// The stamp of the file; nullopt when it is not there.
std::optional<FileStamp> fileStamp(std::string_view path);
// Whether the stamp will tell the file's next write. A file system's clock moves in ticks (2
// seconds on FAT), so a file written again in the tick of its last write, at the same size, keeps
// its stamp: a stamp is settled once its time lies a tick before now, and a second to spare. One
// whose time is ahead of the clock is not settled either.
bool stampSettled(const FileStamp& stamp);

// Replaces the file's contents; a failure ends the program.
void writeOrFail(std::string_view path, std::string_view bytes,
                 std::source_location where = std::source_location::current());
// Replaces the file whole: the bytes go to a scratch file beside it (its name and ".tmp"), which
// then takes the file's name, so that a reader finds the old file or the new one, never a part.
// False when that fails (errno tells why), the scratch file gone again.
bool replaceWhole(std::string_view path, std::string_view bytes);
// Deletes the file when it exists; false when it cannot be deleted (errno tells why).
bool removeFile(std::string_view path);
// Deletes the file when it exists; a failure other than "not there" ends the program.
void removeIfExists(std::string_view path,
                    std::source_location where = std::source_location::current());

}  // namespace dos
