// Standard output in large pieces, for the exports: CSV, JSON and the web page.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zospy {

// Bytes gather here and go out a piece at a time; after a failed write nothing more is sent and
// failed stays set, with errno's value at the failure in error.
struct Output {
  std::unique_ptr<char[]> pending = nullptr;
  size_t size = 0;      // bytes pending
  size_t capacity = 0;  // bytes that pending holds
  bool failed = false;
  int error = 0;
};

inline constexpr size_t kOutputPiece = 1024 * 1024;

// Sends the pending bytes and makes room for n more.
void makeRoom(Output& out, size_t n);

// Where the next n bytes go; the caller passes the end of what it wrote to added.
inline char* room(Output& out, size_t n) {
  if (out.capacity - out.size < n) makeRoom(out, n);
  return out.pending.get() + out.size;
}
inline void added(Output& out, const char* end) {
  out.size = static_cast<size_t>(end - out.pending.get());
}
inline void write(Output& out, std::string_view bytes) {
  char* at = room(out, bytes.size());
  if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
  added(out, at + bytes.size());
}

// Sends what is pending; false when any write failed.
bool finish(Output& out);

}  // namespace zospy
