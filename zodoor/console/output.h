// The door console's output: bytes gathered until the door waits and sent to the caller in one write.
#pragma once

#include <string_view>

namespace console {

// Holds the output of one operation (and of every operation it calls) together. What the
// operations gather goes out in one write when the door next waits for the caller (a key, a
// pause, the end of the visit), or at once when it fills a large buffer: one write per screen
// (a local visit keeps one write per operation).
class OutputBatch {
 public:
  OutputBatch();
  ~OutputBatch();
  OutputBatch(const OutputBatch&) = delete;
  OutputBatch& operator=(const OutputBatch&) = delete;
};

// Adds CP437 bytes for the caller; the screen model follows them. Sent when output is flushed,
// before the next wait.
void emit(std::string_view cp437);
// Sends what is gathered now (before a wait). False once the caller's line is gone.
bool flushOutput();
// A send has failed: the caller is gone. Later output is dropped.
bool lineLost();

// Forgets gathered output, the lost-line mark, the key decoder's state and the screen model;
// the start of a visit and every test begin here.
void resetConsole();

}  // namespace console
