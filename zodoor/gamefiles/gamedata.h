// The game's two byte files (planet file, spy report file): layout version, location, byte reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gamedata {

// The two record layouts the game has used.
enum class GameVersion { k950, k960 };

// "950" or "960" exactly as given; anything else is no version.
std::optional<GameVersion> parseGameVersion(std::string_view text);

// Where the game keeps its byte files (configuration line 11) and which layout they have.
struct GameData {
  std::string dir;
  GameVersion version = GameVersion::k960;
};

// The path of a file of the game data directory.
std::string gameDataPath(const GameData& data, std::string_view fileName);

// A byte position counted from 1, worked out in floating point, made a whole number (halves to
// even) and turned into an offset counted from 0. nullopt when it is no usable number.
std::optional<int64_t> offsetOfPosition(double positionFrom1);

// A run of bytes read from a file; complete when the file held every one of them.
struct ByteRange {
  std::string bytes;
  bool complete = false;
};

// count bytes of file starting at offset; bytes the file does not have (before its start or
// past its end) read as zero.
ByteRange bytesAt(std::string_view file, std::optional<int64_t> offset, size_t count);

// count bytes of the file at path from offset, zero where the file has none (or is missing).
ByteRange readBytesAt(const std::string& path, std::optional<int64_t> offset, size_t count);

// At most limit bytes from the start of the file at path; empty when it cannot be read.
std::string readHead(const std::string& path, size_t limit);
// The host's file read (gamedata-posix.cc, gamedata-win32.cc).
// As many of the count bytes from offset (0 or more) as the file at path has; nullopt when it
// cannot be opened or is no regular file (ENODEV: a FIFO or a device is neither waited for nor
// read; EISDIR for a folder).
std::optional<std::string> readRange(const std::string& path, int64_t offset, size_t count);

// Little-endian two's-complement numbers inside a record.
int32_t int32At(std::string_view bytes, size_t offset);
int16_t int16At(std::string_view bytes, size_t offset);

}  // namespace gamedata
