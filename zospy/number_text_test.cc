// Tests of the exports' number texts against the standard library's: integers digit for digit,
// doubles in the shortest text that reads back to the same bits.
#include "zospy/number_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

std::string integerText(int64_t v) {
  char text[zospy::kNumberTextMax];
  return std::string(text, zospy::putInteger(text, v));
}

std::string doubleText(double v) {
  char text[zospy::kNumberTextMax];
  return std::string(text, zospy::putDouble(text, v));
}

// The rule the exports keep: the standard library's shortest text that reads back to the same
// bits, in plain digits from 0.00001 up to 10^15 and with an exponent beyond.
std::string shortest(double v) {
  char text[64];
  const double magnitude = std::fabs(v);
  const bool plain = magnitude >= 1e-5 && magnitude < 1e15;
  return std::string(text, plain ? std::to_chars(text, text + 64, v, std::chars_format::fixed).ptr
                                 : std::to_chars(text, text + 64, v).ptr);
}

std::string standardText(int64_t v) {
  char text[24];
  return std::string(text, std::to_chars(text, text + 24, v).ptr);
}

TEST(NumberTextTest, IntegersAreTheirDecimalDigits) {
  std::vector<int64_t> values = {std::numeric_limits<int64_t>::min(),
                                 std::numeric_limits<int64_t>::max(),
                                 INT32_MIN,
                                 INT32_MAX,
                                 UINT32_MAX,
                                 int64_t{UINT32_MAX} + 1};
  // Every count below a hundred thousand, each side of every power of ten, and a walk over
  // the 32-bit range.
  for (int64_t v = -1000; v < 100000; ++v) values.push_back(v);
  for (int64_t p = 1; p <= std::numeric_limits<int64_t>::max() / 10; p *= 10)
    for (int64_t v : {p - 1, p, p + 1, 10 * p - 1}) values.insert(values.end(), {v, -v});
  for (int64_t v = 0; v <= UINT32_MAX; v += 104729) values.insert(values.end(), {v, -v});
  for (int64_t v : values) ASSERT_EQ(integerText(v), standardText(v)) << v;
}

TEST(NumberTextTest, DoublesAreTheShortestTextThatReadsBack) {
  const double kMin = std::numeric_limits<double>::min();
  const double kMax = std::numeric_limits<double>::max();
  const double kInf = std::numeric_limits<double>::infinity();
  const auto below = [](double v) { return std::nextafter(v, 0.0); };
  const auto above = [kInf](double v) { return std::nextafter(v, kInf); };
  std::vector<double> values = {
      0.0, -0.0, 5e-324, -5e-324, below(kMin), kMin, kMax, -kMax, kInf, -kInf,
      // Each side of the plain digits, the whole numbers and the hundredths.
      1e15, below(1e15), above(1e15), -1e15, 1e15 - 1, 1e15 - 0.5, 999999999999999.9, 1e13,
      below(1e13), above(1e13), 1e13 - 0.01, 9999999999999.99, -9999999999999.99, 1e-5, below(1e-5),
      above(1e-5), -1e-5, 0.01, -0.01, 0.005, 0.015, 0.29, 0.1 + 0.2, 1.0 / 3, 0.125, 12345678.905,
      21474836.47, -21474836.48, 42949672.95, 1e300, 9007199254740992.0, 9007199254740994.0,
      9223372036854775808.0, 99999999.0, 100000000.0, 123456789012345.0, -0.5, 1e-300,
      4.9406564584124654e-324};
  // The record's own doubles: whole strengths, troopers / 50, jets / 100.
  for (int64_t k = INT32_MIN; k <= INT32_MAX; k += 65537)
    values.insert(values.end(), {double(k), double(k) / 50, double(k) / 100, double(k) * 7});
  // Doubles of every kind: random bits, random hundredths and tenths of any size.
  std::mt19937_64 random(24);
  for (int i = 0; i < 30000; ++i) {
    values.push_back(std::bit_cast<double>(random()));
    const int64_t k = static_cast<int64_t>(random() >> (random() % 64));
    values.insert(values.end(), {double(k) / 100, double(k) / 10, double(k) / 1e4});
  }
  for (double v : values) ASSERT_EQ(doubleText(v), shortest(v)) << v;
}

}  // namespace
