// Layout version, paths and zero-filled byte reads of the game's byte files.
#include "zodoor/gamefiles/gamedata.h"

#include <algorithm>
#include <cstring>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

namespace gamedata {

std::optional<GameVersion> parseGameVersion(std::string_view text) {
  if (text == "950") return GameVersion::k950;
  if (text == "960") return GameVersion::k960;
  return std::nullopt;
}

std::string gameDataPath(const GameData& data, std::string_view fileName) {
  return dos::joinPath(data.dir, fileName);
}

std::optional<int64_t> offsetOfPosition(double positionFrom1) {
  std::optional<int32_t> whole = text::roundToInt32(positionFrom1);
  if (!whole) return std::nullopt;
  return static_cast<int64_t>(*whole) - 1;
}

ByteRange bytesAt(std::string_view file, std::optional<int64_t> offset, size_t count) {
  ByteRange out{std::string(count, '\0'), false};
  if (!offset) return out;
  // The part of [offset, offset + count) that lies inside the file.
  const int64_t size = static_cast<int64_t>(file.size());
  const int64_t first = std::max<int64_t>(*offset, 0);
  const int64_t last = std::min<int64_t>(*offset + static_cast<int64_t>(count), size);
  if (first < last)
    std::memcpy(out.bytes.data() + (first - *offset), file.data() + first,
                static_cast<size_t>(last - first));
  out.complete = first == *offset && last - first == static_cast<int64_t>(count);
  return out;
}

std::string readHead(const std::string& path, size_t limit) {
  return readRange(path, 0, limit).value_or(std::string());
}

ByteRange readBytesAt(const std::string& path, std::optional<int64_t> offset, size_t count) {
  ByteRange out{std::string(count, '\0'), false};
  if (!offset) return out;
  // Bytes before the start of the file stay zero; read only the part at offset 0 or later.
  uint64_t skip = *offset < 0 ? static_cast<uint64_t>(-*offset) : 0;
  if (skip >= count) return out;
  std::optional<std::string> found =
      readRange(path, *offset + static_cast<int64_t>(skip), count - static_cast<size_t>(skip));
  if (!found) return out;
  out.bytes.replace(static_cast<size_t>(skip), found->size(), *found);
  out.complete = skip == 0 && found->size() == count;
  return out;
}

int32_t int32At(std::string_view bytes, size_t offset) {
  const auto b = [&](size_t i) {
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[offset + i]));
  };
  return static_cast<int32_t>(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

int16_t int16At(std::string_view bytes, size_t offset) {
  uint16_t v = static_cast<uint16_t>(static_cast<unsigned char>(bytes[offset]) |
                                     (static_cast<unsigned char>(bytes[offset + 1]) << 8));
  return static_cast<int16_t>(v);
}

}  // namespace gamedata
