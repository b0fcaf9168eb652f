// The door visit: start-up, main menu and goodbye, for the command tail of door mode.
#pragma once

#include <string_view>

namespace visit {

// Runs a whole door visit; returns the program's exit code when it cannot start.
int runDoorVisit(std::string_view commandTail);

}  // namespace visit
