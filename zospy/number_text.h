// The numbers of the data exports as text: integers in decimal, counts of ten-thousandths as
// exact decimals, doubles in the shortest text that reads back to the same bits. The exports
// write millions of them, so the common cases are here, to be inlined.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zospy {

// The room that one of these needs: its text, and after it the few bytes it may write over.
inline constexpr size_t kNumberTextMax = 32;

// The two digits of each number below 100.
inline constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

inline char* putDigitPair(char* at, unsigned n) {
  std::memcpy(at, &kDigitPairs[2 * n], 2);
  return at + 2;
}

// The eight decimal digits of v (below 10^8, with leading zeros), each digit's value in a byte
// of a word, in the order of memory on a little-endian host. They are worked out at once rather
// than digit by digit: v splits into two halves of four digits, each half into two pairs, each
// pair into two digits, every part in a field of the word of its own. The multiplications stand
// for the divisions (by 100, x * 10486 >> 20 below 10^4; by 10, x * 103 >> 10 below 100) and no
// field runs into the next.
inline uint64_t eightDigits(uint32_t v) {
  const uint64_t halves = (v / 10000) | (uint64_t{v % 10000} << 32);
  const uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;
  const uint64_t pairs = hundreds | ((halves - 100 * hundreds) << 16);
  const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
  return tens | ((pairs - 10 * tens) << 8);
}

inline constexpr uint64_t kZeroDigits = 0x3030303030303030;
inline constexpr uint64_t kEightDigits = 100000000;

// The decimal digits of v of 10^8 and more, and of any v on a big-endian host
// (number_text.cc).
char* putLongDecimal(char* at, uint64_t v);

// The decimal digits of v. On a little-endian host eight go as one word, without their leading
// zeros: the bytes after the digits that it writes over are the room for what follows.
inline char* putDecimal(char* at, uint64_t v) {
  if (std::endian::native != std::endian::little || v >= kEightDigits) return putLongDecimal(at, v);
  const uint64_t digits = eightDigits(static_cast<uint32_t>(v));
  // The leading zeros are the first bytes that hold 0; the last digit stays in any case.
  const int zeros = std::countr_zero(digits | uint64_t{1} << 56) / 8;
  const uint64_t word = (digits + kZeroDigits) >> (8 * zeros);
  std::memcpy(at, &word, 8);
  return at + 8 - zeros;
}

// A "-" for a negative count; the magnitude as unsigned, so that the lowest count has one too.
inline uint64_t putSign(char*& at, int64_t count) {
  if (count >= 0) return static_cast<uint64_t>(count);
  *at++ = '-';
  return 0 - static_cast<uint64_t>(count);
}

inline char* putInteger(char* at, int64_t v) {
  const uint64_t magnitude = putSign(at, v);
  return putDecimal(at, magnitude);
}

// A count of ten-thousandths as an exact decimal without trailing zeros: "0.3333", "9999",
// "-0.5".
inline char* putTenThousandths(char* at, int64_t units) {
  const uint64_t magnitude = putSign(at, units);
  at = putDecimal(at, magnitude / 10000);
  const unsigned fraction = static_cast<unsigned>(magnitude % 10000);
  if (fraction == 0) return at;
  // The four digits, then the trailing zeros taken off.
  *at++ = '.';
  putDigitPair(putDigitPair(at, fraction / 100), fraction % 100);
  at += 4;
  while (at[-1] == '0') --at;
  return at;
}

// A double that is not a whole number below 10^15 (number_text.cc).
char* putFractionalDouble(char* at, double v);

// A double in the shortest text that reads back to its bits: in plain digits from 0.00001 up
// to 10^15 and with an exponent beyond. Below 10^15 neighbouring doubles lie less than 1
// apart, so a whole number's digits are the only text of so few digits that reads back to it:
// the shortest. Half of a record's doubles are whole (the strengths).
inline char* putDouble(char* at, double v) {
  if (std::fabs(v) < 1e15) {
    const int64_t whole = static_cast<int64_t>(v);
    if (static_cast<double>(whole) == v && !(whole == 0 && std::signbit(v)))
      return putInteger(at, whole);
  }
  return putFractionalDouble(at, v);
}

}  // namespace zospy
