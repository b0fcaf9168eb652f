// Appending bulletin bytes to their file piece by piece.
#include "zodoor/bulletins/output_file.h"

#include "zodoor/dosfile.h"

namespace bulletins {

namespace {

constexpr size_t kPieceSize = 256 * 1024;

}  // namespace

void append(OutputFile& file, std::string_view bytes) {
  file.pending.append(bytes);
  writeWhenFull(file);
}

void writeWhenFull(OutputFile& file) {
  if (file.pending.size() >= kPieceSize) finish(file);
}

void finish(OutputFile& file) {
  if (file.pending.empty()) return;
  dos::appendOrFail(file.path, file.pending);
  file.pending.clear();
}

}  // namespace bulletins
