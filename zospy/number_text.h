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

inline constexpr std::array<uint64_t, 20> kPowersOfTen = [] {
  std::array<uint64_t, 20> powers{};
  uint64_t p = 1;
  for (uint64_t& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

inline char* putDigitPair(char* at, unsigned n) {
  std::memcpy(at, &kDigitPairs[2 * n], 2);
  return at + 2;
}

// How many decimal digits v has: the count for the power of two at its top bit (log10(2) is
// close to 1233 / 4096), one more where v reaches the next power of ten. 0 counts as 1, which
// has the same digits.
inline int decimalDigits(uint64_t v) {
  v |= 1;
  const int guess = (std::bit_width(v) * 1233) >> 12;
  return guess + (v >= kPowersOfTen[guess]);
}

// The eight decimal digits of v (below 10^8, with leading zeros), as the bytes of a word in
// the order of memory on a little-endian host, worked out at once rather than digit by digit:
// v splits into two halves of four digits, each half into two pairs, each pair into two
// digits, every part in a field of the word of its own. The multiplications stand for the
// divisions (by 100, x * 10486 >> 20 below 10^4; by 10, x * 103 >> 10 below 100) and no field
// runs into the next.
inline uint64_t eightDigits(uint32_t v) {
  const uint64_t halves = (v / 10000) | (uint64_t{v % 10000} << 32);
  const uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;
  const uint64_t pairs = hundreds | ((halves - 100 * hundreds) << 16);
  const uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000F;
  const uint64_t digits = tens | ((pairs - 10 * tens) << 8);
  return digits + 0x3030303030303030;
}

// The last n (1 to 8) of the eight digits of v below 10^8, at at.
inline void putLastDigits(char* at, uint32_t v, int n) {
  if constexpr (std::endian::native == std::endian::little) {
    // Whole words go: the room after the digits is written over by what follows them.
    const uint64_t word = eightDigits(v) >> (8 * (8 - n));
    std::memcpy(at, &word, 8);
  } else {
    for (int i = n; i-- > 0; v /= 10) at[i] = static_cast<char>('0' + v % 10);
  }
}

// The decimal digits of v: eight at a time from the last, the first group without its leading
// zeros.
inline char* putDecimal(char* at, uint64_t v) {
  constexpr uint32_t kEight = 100000000;
  if (v < kEight) {
    const int n = decimalDigits(v);
    putLastDigits(at, static_cast<uint32_t>(v), n);
    return at + n;
  }
  at = putDecimal(at, v / kEight);
  putLastDigits(at, static_cast<uint32_t>(v % kEight), 8);
  return at + 8;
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

// The decimal digits of a count of hundredths, without trailing zeros; count may be negative.
inline char* putHundredths(char* at, int64_t count) {
  const uint64_t magnitude = putSign(at, count);
  at = putDecimal(at, magnitude / 100);
  const unsigned cents = static_cast<unsigned>(magnitude % 100);
  if (cents == 0) return at;
  *at++ = '.';
  putDigitPair(at, cents);
  return at + (cents % 10 == 0 ? 1 : 2);
}

// A double that is neither a whole number nor a count of hundredths (number_text.cc).
char* putOtherDouble(char* at, double v);

// A double in the shortest text that reads back to its bits: in plain digits from 0.00001 up
// to 10^15 and with an exponent beyond. Below 10^15 neighbouring doubles lie less than 1
// apart, and below 10^13 less than 0.01 apart, so a whole number's digits, or a count of
// hundredths whose quotient gives the double back, are the only text of so few digits that
// reads back to it: the shortest. Most of a record's doubles are one or the other (the
// strengths, troopers / 50 and jets / 100).
inline char* putDouble(char* at, double v) {
  const double magnitude = std::fabs(v);
  if (magnitude < 1e15) {
    const int64_t whole = static_cast<int64_t>(v);
    if (static_cast<double>(whole) == v && !(whole == 0 && std::signbit(v)))
      return putInteger(at, whole);
    if (magnitude < 1e13) {
      const int64_t hundredths = static_cast<int64_t>(v * 100 + (v < 0 ? -0.5 : 0.5));
      if (hundredths != 0 && static_cast<double>(hundredths) / 100 == v)
        return putHundredths(at, hundredths);
    }
  }
  return putOtherDouble(at, v);
}

}  // namespace zospy
