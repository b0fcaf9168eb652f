// Appending bulletin bytes to their file piece by piece.
#include "zodoor/bulletins/output_file.h"

#include <algorithm>

namespace bulletins {

void reserveRoom(OutputFile& file, size_t n) {
  // A block longer than a piece (a route of thousands of nodes, say) goes out in pieces of its
  // own rather than growing the buffer to its size.
  if (file.size >= kPieceSize) {
    finish(file);
    if (n <= file.capacity) return;
  }
  // A piece and the block that completes it fit without growing, for blocks up to a piece.
  const size_t needed = file.size + n;
  size_t capacity = std::max(file.capacity, 2 * kPieceSize);
  while (capacity < needed) capacity *= 2;
  if (capacity == file.capacity) return;
  auto grown = std::make_unique_for_overwrite<char[]>(capacity);
  if (file.size != 0) std::memcpy(grown.get(), file.pending.get(), file.size);
  file.pending = std::move(grown);
  file.capacity = capacity;
}

void begin(OutputFile& file) {
  if (file.file) return;
  file.file = std::make_unique<dos::ReplacingFile>(file.path);
  file.file->appendOrFail("");
}

void finish(OutputFile& file) {
  if (file.size == 0) return;
  if (!file.file) file.file = std::make_unique<dos::ReplacingFile>(file.path);
  file.file->appendOrFail(std::string_view(file.pending.get(), file.size));
  file.size = 0;
}

void done(OutputFile& file) {
  finish(file);
  if (!file.file) {
    dos::removeIfExists(file.path);
    return;
  }
  file.file->replaceOrFail();
  file.file.reset();
}

}  // namespace bulletins
