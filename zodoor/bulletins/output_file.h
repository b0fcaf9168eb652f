// A bulletin file written in large pieces instead of one small append per block.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bulletins {

// Bytes gather in memory and are appended to the file whenever a piece is full and at the end,
// so a long run makes few writes and an interrupted one still leaves what was written before.
struct OutputFile {
  std::string path;
  std::string pending;
};

// Bytes pending before a piece is written.
inline constexpr size_t kPieceSize = 256 * 1024;

// Writes what is still pending; nothing is created when nothing was ever added.
void finish(OutputFile& file);

// Writes the pending bytes when they make a full piece; for callers that add to pending directly.
inline void writeWhenFull(OutputFile& file) {
  if (file.pending.size() >= kPieceSize) finish(file);
}

// Adds bytes at the end of the file (created when absent).
inline void append(OutputFile& file, std::string_view bytes) {
  file.pending.append(bytes);
  writeWhenFull(file);
}

}  // namespace bulletins
