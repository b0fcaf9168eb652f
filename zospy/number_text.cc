// The doubles of the data exports that are neither whole numbers nor counts of hundredths.
#include "zospy/number_text.h"

#include <charconv>

namespace zospy {

char* putOtherDouble(char* at, double v) {
  const double magnitude = std::fabs(v);
  if (magnitude >= 1e-5 && magnitude < 1e15)
    return std::to_chars(at, at + kNumberTextMax, v, std::chars_format::fixed).ptr;
  return std::to_chars(at, at + kNumberTextMax, v).ptr;
}

}  // namespace zospy
