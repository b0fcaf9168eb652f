// Appending bulletin bytes to their file piece by piece.
#include "zodoor/bulletins/output_file.h"

#include "zodoor/base/dosfile.h"

namespace bulletins {

void finish(OutputFile& file) {
  if (file.pending.empty()) return;
  dos::appendOrFail(file.path, file.pending);
  file.pending.clear();
}

}  // namespace bulletins
