// The door console's output: bytes gathered per operation and sent to the caller in one write.
#pragma once

#include <string_view>

namespace console {

// Holds the output of one operation (and of every operation it calls) until the outermost
// batch ends, which sends it in one write.
class OutputBatch {
 public:
  OutputBatch();
  ~OutputBatch();
  OutputBatch(const OutputBatch&) = delete;
  OutputBatch& operator=(const OutputBatch&) = delete;
};

// Adds CP437 bytes for the caller; the screen model follows them. Sent when the outermost batch
// ends or output is flushed, whichever comes first.
void emit(std::string_view cp437);
// Sends what is gathered now (before a wait). False once the caller's line is gone.
bool flushOutput();
// A send has failed: the caller is gone. Later output is dropped.
bool lineLost();

// Forgets gathered output, the lost-line mark, the key decoder's state and the screen model;
// the start of a visit and every test begin here.
void resetConsole();

}  // namespace console
