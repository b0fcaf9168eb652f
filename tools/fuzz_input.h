// Fuzz targets' share of the input: small values taken from the front, the rest as text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

struct Input {
  const uint8_t* data;
  size_t size;

  // The next byte, 0 when the input is used up.
  uint8_t byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  // The next four bytes as a little-endian number.
  uint32_t u32() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(byte()) << (8 * i);
    return value;
  }
  // The next eight bytes as a double (any bit pattern: NaN and infinities included).
  double f64() {
    uint64_t bits = static_cast<uint64_t>(u32()) | static_cast<uint64_t>(u32()) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // Up to the next NUL byte (which is used up), or the rest.
  std::string_view piece() {
    const void* nul = std::memchr(data, 0, size);
    size_t length = nul ? static_cast<const uint8_t*>(nul) - data : size;
    std::string_view out(reinterpret_cast<const char*>(data), length);
    data += length;
    size -= length;
    if (nul) byte();
    return out;
  }
  // The next count bytes, or as many as are left.
  std::string_view take(size_t count) {
    if (count > size) count = size;
    std::string_view out(reinterpret_cast<const char*>(data), count);
    data += count;
    size -= count;
    return out;
  }
  std::string_view rest() { return take(size); }
};

// A broken promise of the code under test: reported and turned into a crash for the fuzzer.
inline void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace fuzz
