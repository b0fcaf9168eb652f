// Environment variables of a test on POSIX.
#include "tests/support/test_support.h"

#include <cstdlib>

namespace testsupport {

void setEnv(const char* name, const char* value) {
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace testsupport
