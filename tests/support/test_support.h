// What the unit tests need of the host besides the code under test: scratch folders and
// environment variables.
#pragma once

#include <string>

namespace testsupport {

// A new, empty folder in the system's temporary folder whose name starts with prefix.
std::string makeScratchDir(const std::string& prefix);
// Sets an environment variable of this process; a null value removes it.
void setEnv(const char* name, const char* value);

}  // namespace testsupport
