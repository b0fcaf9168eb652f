// Whole reads and writes on file descriptors, carried on when a signal interrupts a call, and
// the open of a regular file that never waits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fdio {

// Every byte of bytes, from the file's position, or from offset at without moving it; false with
// errno set when a write fails or takes nothing.
bool writeAll(int fd, std::string_view bytes);
bool writeAllAt(int fd, std::string_view bytes, int64_t at);

// Reads until buffer is full or the file ends, from the file's position, or from offset at
// without moving it: the count read, or nullopt with errno set when a read fails.
std::optional<size_t> readFull(int fd, std::span<char> buffer);
std::optional<size_t> readFullAt(int fd, std::span<char> buffer, int64_t at);

// A regular file open, its descriptor and its size when opened.
struct RegularFile {
  int fd;
  int64_t size;
};
// Opens path with flags (and mode where they create the file), close-on-exec, only when it is a
// regular file: the open never waits, as that of a FIFO would for a writer, for ever. nullopt
// with errno set otherwise: EISDIR for a folder, ENODEV for what is no regular file (a FIFO, a
// device), or the open's own. The descriptor then blocks as usual.
std::optional<RegularFile> openRegular(const std::string& path, int flags, unsigned mode = 0);

}  // namespace fdio
