// What the unit tests need of the host besides the code under test: scratch folders,
// environment variables and the source tree's own files.
#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// The source tree the tests were built from, for its fixtures, golden files and sample league,
// however the test program is started (by ctest, by hand, from any folder).
std::filesystem::path sourceDir();

// A new, empty folder in the system's temporary folder whose name starts with prefix.
std::string makeScratchDir(const std::string& prefix);
// Sets an environment variable of this process; a null value removes it.
void setEnv(const char* name, const char* value);

}  // namespace testsupport
