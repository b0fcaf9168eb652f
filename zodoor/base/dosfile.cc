// DOS files on this host: path joining, case-insensitive look-up, text lines, whole-file I/O.
#include "zodoor/base/dosfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "zodoor/base/dosfile_host.h"
#include "zodoor/base/fatal.h"

namespace dos {

namespace {

void writeOrFailAs(std::string_view path, std::string_view bytes, host::WriteMode mode,
                   std::source_location where) {
  const std::optional<host::WritingFile> file = host::openForWriting(resolve(path), mode);
  if (!file) failOn(path, errno, where);
  if (!host::writeAll(*file, bytes)) {
    const int saved = errno;
    host::closeWriting(*file);
    fatal::failErrno(saved, where);
  }
  if (!host::closeWriting(*file)) fatal::failErrno(errno, where);
}

// A scratch file made afresh for writing. What is there already is left by a run that was
// killed, or put there by someone else (a link, say, which must not be written through): it
// goes, and the new file is made in its place.
std::optional<host::WritingFile> freshFile(const std::string& path) {
  std::optional<host::WritingFile> file = host::createNew(path);
  if (!file && errno == EEXIST && host::removeFile(path)) file = host::createNew(path);
  return file;
}

}  // namespace

bool replaceWhole(std::string_view path, std::string_view bytes) {
  const std::string target = resolve(path);
  const std::string scratch = target + ".tmp";
  const std::optional<host::WritingFile> file = freshFile(scratch);
  if (!file) return false;
  bool written = host::writeAll(*file, bytes);
  int why = errno;
  if (!host::closeWriting(*file) && written) {
    written = false;
    why = errno;
  }
  if (written && host::renameReplacing(scratch, target)) return true;
  if (written) why = errno;
  host::removeFile(scratch);
  errno = why;
  return false;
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
  std::optional<std::string> match = host::entryIgnoringCase(dir, name);
  if (!match) return p;
  return slash == std::string::npos ? *match : dir + "/" + *match;
}

std::string hostPath(std::string_view path) {
  std::string p(path);
  for (char& c : p)
    if (c == '\\') c = '/';
  return resolve(p);
}

std::string fullPath(std::string_view path) {
  std::error_code error;
  std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(path), error);
  if (error) return std::string(path);
  std::string text = full.lexically_normal().string();
  // "DIR/." normalises to "DIR/"; a folder is named without its trailing separator.
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\') &&
         text[text.size() - 2] != ':')
    text.pop_back();
  return text;
}

bool canMakeFileHere(std::string_view name) {
  const std::string path(name);
  const bool existed = exists(path);
  const std::optional<host::WritingFile> file = host::openForWriting(path, host::WriteMode::Append);
  if (!file) return false;
  host::closeWriting(*file);
  if (!existed) host::removeFile(path);
  return true;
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

namespace {

// Files of this size and more are read into memory made present at once.
constexpr size_t kPopulatedFrom = 64 * 1024;

}  // namespace

std::optional<std::string> readFile(std::string_view path, size_t limit) {
  const std::optional<host::ReadingFile> file = host::openForReading(resolve(path));
  if (!file) return std::nullopt;
  // One byte more than the file's size, so that the first piece already finds the end; a file
  // that grows meanwhile takes further pieces, up to one byte past the limit.
  size_t piece = (file->size < limit ? file->size : limit) + 1;
  std::string data;
  if (piece >= kPopulatedFrom) {
    // A fault for each page of a large file's fresh memory costs about as much as reading it.
    data.reserve(piece);
    host::populate({data.data(), data.capacity()});
  }
  for (;;) {
    const size_t at = data.size();
    data.resize(at + piece);
    const std::optional<size_t> got = host::readFull(*file, std::span<char>(data).subspan(at));
    if (!got || at + *got > limit) {
      const int saved = got ? EFBIG : errno;
      host::closeReading(*file);
      errno = saved;
      return std::nullopt;
    }
    data.resize(at + *got);
    if (*got < piece) break;
    piece = std::min<size_t>(64 * 1024, limit + 1 - data.size());
  }
  host::closeReading(*file);
  return data;
}

std::string failureReason(int errnoValue) {
  switch (errnoValue) {
    case EFBIG:
      return "the file is too large";
    case ENODEV:
      return "it is not a regular file";
    case ELOOP:
      return "it is a symbolic link, which the door does not write through";
    default:
      return std::strerror(errnoValue);
  }
}

void failOn(std::string_view path, int errnoValue, std::source_location where) {
  const int code = errnoValue == EFBIG ? fatal::kOutOfMemory : fatal::codeForErrno(errnoValue);
  fatal::failNoting(code, std::string(path) + ": " + failureReason(errnoValue), where);
}

std::string readFileOrFail(std::string_view path, size_t limit, std::source_location where) {
  std::optional<std::string> data = readFile(path, limit);
  if (!data) failOn(path, errno, where);
  return std::move(*data);
}

bool forEachPiece(std::string_view path, size_t pieceSize,
                  const std::function<bool(std::string_view piece)>& eachPiece) {
  const std::optional<host::ReadingFile> file = host::openForReading(resolve(path));
  if (!file) return false;
  const std::unique_ptr<char[]> buffer = std::make_unique_for_overwrite<char[]>(pieceSize);
  for (;;) {
    const std::optional<size_t> got =
        host::readFull(*file, std::span<char>(buffer.get(), pieceSize));
    if (!got) {
      const int saved = errno;
      host::closeReading(*file);
      errno = saved;
      return false;
    }
    if (*got == 0 || !eachPiece(std::string_view(buffer.get(), *got)) || *got < pieceSize) break;
  }
  host::closeReading(*file);
  return true;
}

namespace {

enum class Next { kPiece, kEnd, kFailed };

// The next piece of whole lines of a file read through buffer: lines ending just after a line end,
// or at the end of the file the last line without its end. The piece lasts until the next call;
// a read that fails, or that takes the bytes read past limit (EFBIG), ends the pieces.
Next nextPiece(PieceState& at, LineBuffer& buffer, size_t limit, std::string_view& piece) {
  if (buffer.capacity == 0) {
    buffer.bytes = std::make_unique_for_overwrite<char[]>(kLinePiece);
    buffer.capacity = kLinePiece;
  }
  // The unfinished line after the last piece moves to the front.
  if (at.given != 0) {
    std::memmove(buffer.bytes.get(), buffer.bytes.get() + at.given, at.kept);
    at.given = 0;
  }
  for (;;) {
    if (at.ended) {
      if (at.kept == 0) return Next::kEnd;
      piece = std::string_view(buffer.bytes.get(), at.kept);
      at.kept = 0;
      return Next::kPiece;
    }
    if (at.kept == buffer.capacity) {
      // A line longer than the buffer: twice the room, the line's start kept.
      auto grown = std::make_unique_for_overwrite<char[]>(2 * buffer.capacity);
      std::memcpy(grown.get(), buffer.bytes.get(), at.kept);
      buffer.bytes = std::move(grown);
      buffer.capacity *= 2;
    }
    char* const bytes = buffer.bytes.get();
    const std::optional<size_t> got = host::readFull(
        {.handle = at.handle}, std::span<char>(bytes + at.kept, buffer.capacity - at.kept));
    if (!got) return Next::kFailed;
    if (at.total + *got > limit) {
      errno = EFBIG;
      return Next::kFailed;
    }
    at.total += *got;
    if (*got == 0) {
      at.ended = true;
      continue;
    }
    const char* end = bytes + at.kept + *got;
    const char* afterLastEnd = end;
    while (afterLastEnd != bytes + at.kept && afterLastEnd[-1] != '\n') --afterLastEnd;
    if (afterLastEnd == bytes + at.kept) {
      at.kept += *got;
      continue;
    }
    piece = std::string_view(bytes, static_cast<size_t>(afterLastEnd - bytes));
    at.kept = static_cast<size_t>(end - afterLastEnd);
    at.given = static_cast<size_t>(afterLastEnd - bytes);
    return Next::kPiece;
  }
}

}  // namespace

void forEachPieceOfLinesOrFail(std::string_view path, size_t limit, LineBuffer& buffer,
                               const std::function<void(std::string_view lines)>& eachPiece,
                               std::source_location where) {
  const std::optional<host::ReadingFile> file = host::openForReading(resolve(path));
  if (!file) failOn(path, errno, where);
  PieceState at{.handle = file->handle};
  std::string_view piece;
  for (;;) {
    const Next next = nextPiece(at, buffer, limit, piece);
    if (next == Next::kEnd) break;
    if (next == Next::kFailed) {
      const int saved = errno;
      host::closeReading(*file);
      failOn(path, saved, where);
    }
    eachPiece(piece);
  }
  host::closeReading(*file);
}

LineReader::LineReader(std::string_view path, size_t limit) : limit_(limit) {
  if (const std::optional<host::ReadingFile> file = host::openForReading(resolve(path)))
    at_.handle = file->handle;
}

LineReader::~LineReader() {
  if (at_.handle != -1) host::closeReading({.handle = at_.handle});
}

bool LineReader::next(std::string_view& line) {
  while (rest_.empty()) {
    if (at_.handle == -1) return false;
    const Next got = nextPiece(at_, buffer_, limit_, rest_);
    if (got == Next::kFailed) failed_ = true;
    if (got != Next::kPiece) return false;
  }
  return nextLine(rest_, line);
}

bool append(std::string_view path, std::string_view bytes) {
  const std::optional<host::WritingFile> file =
      host::openForWriting(resolve(path), host::WriteMode::Append);
  if (!file) return false;
  bool written = host::writeAll(*file, bytes);
  const int saved = errno;
  bool closed = host::closeWriting(*file);
  if (!written) errno = saved;
  return written && closed;
}

void appendOrFail(std::string_view path, std::string_view bytes, std::source_location where) {
  writeOrFailAs(path, bytes, host::WriteMode::Append, where);
}

ReplacingFile::ReplacingFile(std::string_view path) : path_(path) {}

ReplacingFile::~ReplacingFile() {
  if (handle_ != -1) host::closeWriting({handle_});
  if (!temporary_.empty()) host::removeFile(temporary_);
}

void ReplacingFile::appendOrFail(std::string_view bytes, std::source_location where) {
  if (temporary_.empty()) {
    const std::string temporary = resolve(path_) + ".NEW";
    const std::optional<host::WritingFile> file = freshFile(temporary);
    if (!file) failOn(temporary, errno, where);
    temporary_ = temporary;
    handle_ = file->handle;
  }
  if (!host::writeAll({handle_}, bytes)) fatal::failErrno(errno, where);
}

void ReplacingFile::replaceOrFail(std::source_location where) {
  if (temporary_.empty()) appendOrFail("", where);
  const host::WritingFile file{handle_};
  handle_ = -1;
  if (!host::closeWriting(file)) fatal::failErrno(errno, where);
  const std::string target = resolve(path_);
  if (!host::renameReplacing(temporary_, target)) failOn(target, errno, where);
  temporary_.clear();
}

std::optional<FileStamp> fileStamp(std::string_view path) { return host::stampOf(resolve(path)); }

bool stampSettled(const FileStamp& stamp) {
  constexpr std::chrono::seconds kCoarsestTickAndASecond{3};
  return stamp.modified <
         host::stampTime(std::chrono::system_clock::now() - kCoarsestTickAndASecond);
}

void writeOrFail(std::string_view path, std::string_view bytes, std::source_location where) {
  writeOrFailAs(path, bytes, host::WriteMode::Replace, where);
}

bool removeFile(std::string_view path) { return host::removeFile(resolve(path)); }

void removeIfExists(std::string_view path, std::source_location where) {
  if (!removeFile(path)) fatal::failErrno(errno, where);
}

}  // namespace dos
