// The run modes: chosen from the command tail, the batch modes run with their console lines.
#pragma once

#include <string_view>

namespace modes {

// Runs the mode the tail selects; returns the exit code.
int run(std::string_view tail);

}  // namespace modes
