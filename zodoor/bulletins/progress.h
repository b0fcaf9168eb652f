// Where a bulletin generator reports its steps: the sysop's console in batch mode, the caller's
// screen through the door console in door mode.
#pragma once

#include <functional>
#include <string_view>

namespace bulletins {

struct Progress {
  // A generator begins: "Creating ASC Zor Stats Bulletin..." and the like.
  std::function<void(std::string_view message)> starting;
  // The block of one planet is being written; the name as the node list has it.
  std::function<void(std::string_view planet)> updating;
  // A missing input, e.g. "ZONODES.DAT does not exist!".
  std::function<void(std::string_view message)> notice;
  // The generator is done (also after an early end).
  std::function<void()> finished;
};

// Batch mode: plain lines on the local console, "Updating: " in light magenta and the planet in
// light green, grey again at the end.
Progress localProgress();

}  // namespace bulletins
