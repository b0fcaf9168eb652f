// The host's file calls beneath dosfile.cc, for it, its platform parts and their tests only.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zodoor/base/dosfile.h"

namespace dos {

// The host's file calls (dosfile-posix.cc, dosfile-win32.cc), on paths already resolved; each
// failure leaves errno set.
namespace host {

// The entry of dir ("" for the current directory) whose name equals name ignoring letter case.
std::optional<std::string> entryIgnoringCase(const std::string& dir, const std::string& name);
// A file open for reading from its start: a descriptor on POSIX, a handle on Windows.
struct ReadingFile {
  intptr_t handle;
  size_t size = 0;  // its bytes when it was opened, as far as the host tells
};
// nullopt when it cannot be opened, or is a directory (EISDIR).
std::optional<ReadingFile> openForReading(const std::string& path);
// Fills into from the file's position unless the file ends first: the count read (short only at
// the end, 0 there), nullopt when a read fails.
std::optional<size_t> readFull(ReadingFile file, std::span<char> into);
void closeReading(ReadingFile file);
// Makes the pages of fresh memory present at once where the host can, so that filling it takes
// no fault for each page; elsewhere nothing.
void populate(std::span<char> memory);
enum class WriteMode { Append, Replace };
// A file open for writing: a descriptor on POSIX, a handle on Windows.
struct WritingFile {
  intptr_t handle;
};
// The file opened for writing, created when absent: at its end (Append) or emptied (Replace).
// nullopt when it cannot be opened.
std::optional<WritingFile> openForWriting(const std::string& path, WriteMode mode);
// Writes all of bytes at the file's position; false when any part fails.
bool writeAll(WritingFile file, std::string_view bytes);
// False when the close reports a failure.
bool closeWriting(WritingFile file);
// True when the file is gone, also when it was never there.
bool removeFile(const std::string& path);
// Gives the file from its name to, in place of any file there (a link itself, not what it
// names), in one step: a reader sees the old file or the new one, whole; on Windows also while
// another node has the old one open, as every reader here opens files with delete sharing.
bool renameReplacing(const std::string& from, const std::string& to);

// A new file open for writing, made where nothing of that name is, not even a link, which it
// never follows: nullopt (EEXIST when something is there) when it cannot be made.
std::optional<WritingFile> createNew(const std::string& path);
// The file's size and last-written time; nullopt when it is not there.
std::optional<FileStamp> stampOf(const std::string& path);
// The time in the units of a stamp's modified.
int64_t stampTime(std::chrono::system_clock::time_point time);

}  // namespace host

}  // namespace dos
