// Fuzz targets of the door program: the fatal error report's unwinding is an expected end.
#pragma once

#include "zodoor/base/fatal.h"

namespace fuzz {

// Runs f; the fatal error report's unwinding is an expected end, anything else is not.
template <typename F>
void allowingFatal(F&& f) {
  try {
    f();
  } catch (const fatal::Error&) {
  }
}

}  // namespace fuzz
