// Whole reads and writes on file descriptors, carried on when a signal interrupts a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

}  // namespace fdio
