// A bulletin file written in large pieces that end with whole blocks.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bulletins {

// Bytes gather in memory; once a block is complete and a full piece is pending, the piece is
// appended to the file (created when absent). A long run makes few writes, and a run killed
// half-way leaves a file that ends with a whole block: a prefix of the full run's file.
struct OutputFile {
  std::string path;
  std::string pending;
};

// Bytes pending before a piece is written.
inline constexpr size_t kPieceSize = 256 * 1024;

// Adds bytes at the end of the file.
inline void append(OutputFile& file, std::string_view bytes) { file.pending.append(bytes); }

// Writes what is still pending; nothing is created when nothing was ever added.
void finish(OutputFile& file);

// Ends a block: writes the pending bytes when they make a full piece.
inline void blockDone(OutputFile& file) {
  if (file.pending.size() >= kPieceSize) finish(file);
}

}  // namespace bulletins
