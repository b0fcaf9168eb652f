// The door visit: start-up, main menu and goodbye, for the command tail of door mode.
#pragma once

#include <string_view>

namespace visit {

// Runs a whole door visit; the program ends with it, also when the visit cannot start.
[[noreturn]] void runDoorVisit(std::string_view commandTail);

}  // namespace visit
