// Environment variables of a test on Windows, where an empty value removes one.
#include "tests/support/test_support.h"

#include <cstdlib>

namespace testsupport {

void setEnv(const char* name, const char* value) { _putenv_s(name, value ? value : ""); }

}  // namespace testsupport
