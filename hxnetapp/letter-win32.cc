// The letter's file on Windows, whose file names ignore letter case: opening the name replaces
// a file of any spelling and keeps the spelling it had.
#include "hxnetapp/letter.h"

namespace hx {

std::string existingSpelling(const std::string& name) { return name; }

}  // namespace hx
