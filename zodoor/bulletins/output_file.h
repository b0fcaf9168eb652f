// A bulletin file written in large pieces that end with whole blocks.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "zodoor/base/dosfile.h"

namespace bulletins {

// Bytes gather in memory; once a block is complete and a full piece is pending, the piece is
// appended to the new file, which is written under a temporary name and put in the place of the
// old one when done: readers on other nodes see the old bulletin or the new one, whole. A long
// run makes few writes, and a run killed half-way leaves the old file as it was.
struct OutputFile {
  std::string path;
  std::unique_ptr<char[]> pending = nullptr;
  size_t size = 0;      // bytes pending
  size_t capacity = 0;  // bytes that pending holds
  // The new file, open from the first piece written until done: an open for each of a long
  // run's pieces would cost more than a tenth of the writing.
  std::unique_ptr<dos::ReplacingFile> file = nullptr;
};

// Bytes pending before a piece is written.
inline constexpr size_t kPieceSize = 256 * 1024;

// Makes room for n more pending bytes. A full piece pending goes to the file first, so that a
// block longer than a piece goes out in pieces; the buffer is made at the first bytes and grows
// only for a single addition longer than a piece.
void reserveRoom(OutputFile& file, size_t n);

// Where the next n bytes go: the caller writes at most n bytes there and passes the end of what
// it wrote to added.
inline char* room(OutputFile& file, size_t n) {
  if (file.capacity - file.size < n) reserveRoom(file, n);
  return file.pending.get() + file.size;
}
inline void added(OutputFile& file, const char* end) {
  file.size = static_cast<size_t>(end - file.pending.get());
}

// bytes copied to at; returns the end of the copy. Most pieces of a bulletin line are short,
// and a short copy made of two overlapping fixed-size moves costs less than a call.
inline char* put(char* at, std::string_view bytes) {
  const char* from = bytes.data();
  const size_t n = bytes.size();
  if (n > 32) {
    std::memcpy(at, from, n);
  } else if (n >= 16) {
    std::memcpy(at, from, 16);
    std::memcpy(at + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    std::memcpy(at, from, 8);
    std::memcpy(at + n - 8, from + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(at, from, 4);
    std::memcpy(at + n - 4, from + n - 4, 4);
  } else if (n != 0) {
    at[0] = from[0];
    at[n / 2] = from[n / 2];
    at[n - 1] = from[n - 1];
  }
  return at + n;
}

// The bytes copied to at as put copies them, for writers of many short pieces that can be read
// past their ends: they go in moves of kPadding bytes (one at least), the last of which may read
// and write up to kPadding bytes beyond the piece. The caller makes sure that those can be read
// after bytes and written after at.
inline constexpr size_t kPadding = 32;
inline char* putPadded(char* at, std::string_view bytes) {
  const char* from = bytes.data();
  const size_t n = bytes.size();
  std::memcpy(at, from, kPadding);
  for (size_t i = kPadding; i < n; i += kPadding) std::memcpy(at + i, from + i, kPadding);
  return at + n;
}

// Adds bytes at the end of the file.
inline void append(OutputFile& file, std::string_view bytes) {
  added(file, put(room(file, bytes.size()), bytes));
}

// Makes the new file at once, so that done puts a file in place even when nothing is added.
void begin(OutputFile& file);
// Writes what is still pending; nothing is made when nothing was ever added.
void finish(OutputFile& file);
// Writes what is still pending and puts the new file in the place of the old one: the last step
// of writing it. When nothing was added (and begin was not called) the old file is removed, as a
// run that has nothing to write leaves none.
void done(OutputFile& file);

// Ends a block: writes the pending bytes when they make a full piece.
inline void blockDone(OutputFile& file) {
  if (file.size >= kPieceSize) finish(file);
}

}  // namespace bulletins
