// CHECK: the door directory as the modes and the door read it, each piece said sound or not.
#pragma once

#include <string>
#include <vector>

namespace modes {

// One thing looked at: what was found, and for a problem what is wrong and what to do.
struct Finding {
  std::string text;
  std::string problem;  // empty when it is sound
};

// ZODOOR.CFG line by line, the door directory's files, the game's files in the configured
// folders, the bulletins with their age, and whether this user can write the door directory.
// Changes no file.
std::vector<Finding> checkDoorDirectory();

}  // namespace modes
