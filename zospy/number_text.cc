// The numbers of the data exports that the inlined cases leave: integers of more than eight
// digits and doubles that are not whole numbers.
#include "zospy/number_text.h"

#include <charconv>

namespace zospy {

char* putLongDecimal(char* at, uint64_t v) {
  if constexpr (std::endian::native == std::endian::little) {
    // The digits before the last eight, then those eight whole.
    at = putDecimal(at, v / kEightDigits);
    const uint64_t word = eightDigits(static_cast<uint32_t>(v % kEightDigits)) + kZeroDigits;
    std::memcpy(at, &word, 8);
    return at + 8;
  } else {
    char digits[20];
    char* first = digits + sizeof digits;
    do {
      *--first = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    const size_t n = static_cast<size_t>(digits + sizeof digits - first);
    std::memcpy(at, first, n);
    return at + n;
  }
}

namespace {

// The decimal digits of a count of hundredths, without trailing zeros; count may be negative.
char* putHundredths(char* at, int64_t count) {
  const uint64_t magnitude = putSign(at, count);
  at = putDecimal(at, magnitude / 100);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  if (cents == 0) return at;
  *at++ = '.';
  putDigitPair(at, cents);
  return at + (cents % 10 == 0 ? 1 : 2);
}

}  // namespace

char* putFractionalDouble(char* at, double v) {
  const double magnitude = std::fabs(v);
  if (magnitude < 1e13) {
    // Most of a record's other doubles are hundredths (troopers / 50, jets / 100). Below 10^13
    // neighbouring doubles lie less than 0.01 apart, so a count of hundredths whose quotient
    // gives v back is the only text of so few digits that does: the shortest. (-0 would pass
    // as 0 hundredths and lose its sign.)
    const int64_t hundredths = static_cast<int64_t>(v * 100 + (v < 0 ? -0.5 : 0.5));
    if (hundredths != 0 && static_cast<double>(hundredths) / 100 == v)
      return putHundredths(at, hundredths);
  }
  if (magnitude >= 1e-5 && magnitude < 1e15)
    return std::to_chars(at, at + kNumberTextMax, v, std::chars_format::fixed).ptr;
  return std::to_chars(at, at + kNumberTextMax, v).ptr;
}

}  // namespace zospy
