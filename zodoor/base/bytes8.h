// Eight bytes of a text at a time: the word they make, and tests on all its bytes at once.
#pragma once

#include <cstdint>
#include <cstring>

namespace bytes8 {

inline constexpr uint64_t kOnes = 0x0101010101010101ULL;  // 1 in every byte
inline constexpr uint64_t kHigh = 0x8080808080808080ULL;  // the high bit of every byte

// The eight bytes from p as one word, in the host's byte order; p need not be aligned.
inline uint64_t load(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

// Not 0 exactly when a byte of w is below n (n from 1 to 128); a byte of 128 or above never
// counts. Only whether it is 0 tells: a byte's high bit may also be set above a byte found.
inline uint64_t anyBelow(uint64_t w, unsigned char n) { return (w - kOnes * n) & ~w & kHigh; }

// Not 0 exactly when a byte of w is c.
inline uint64_t anyEqual(uint64_t w, unsigned char c) { return anyBelow(w ^ (kOnes * c), 1); }

}  // namespace bytes8
