// Keys from a terminal's bytes: the usual VT and xterm sequences of the cursor, page, Home and
// End keys; other sequences are swallowed whole.
#include "zospy/key_decoder.h"

#include "zodoor/base/cp437.h"

namespace zospy {

namespace {

constexpr char kEsc = '\x1b';

// The key of a whole sequence ESC [ or ESC O, given its parameters and final byte.
std::optional<KeyKind> sequenceKey(std::string_view parameters, char final) {
  switch (final) {
    case 'A':
      return KeyKind::kUp;
    case 'B':
      return KeyKind::kDown;
    case 'C':
      return KeyKind::kRight;
    case 'D':
      return KeyKind::kLeft;
    case 'H':
      return KeyKind::kHome;
    case 'F':
      return KeyKind::kEnd;
    case '~':
      break;
    default:
      return std::nullopt;
  }
  const std::string_view number = parameters.substr(0, parameters.find(';'));
  if (number == "1" || number == "7") return KeyKind::kHome;
  if (number == "4" || number == "8") return KeyKind::kEnd;
  if (number == "5") return KeyKind::kPageUp;
  if (number == "6") return KeyKind::kPageDown;
  return std::nullopt;
}

// The length of the UTF-8 character that starts with b, 0 for a byte that starts none.
size_t utf8Length(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

}  // namespace

void feedKeys(KeyDecoder& d, std::string_view bytes) {
  d.pending.append(bytes);
  d.timedOut = false;
}

bool keysWaiting(const KeyDecoder& d) { return !d.pending.empty(); }

void keysTimedOut(KeyDecoder& d) { d.timedOut = true; }

std::optional<Key> nextKey(KeyDecoder& d) {
  std::string& p = d.pending;
  while (!p.empty()) {
    const unsigned char b = static_cast<unsigned char>(p[0]);
    if (b == kEsc) {
      if (p.size() == 1 || (p[1] != '[' && p[1] != 'O')) {
        if (p.size() == 1 && !d.timedOut) return std::nullopt;
        p.erase(0, 1);
        return Key{.kind = KeyKind::kEscape};
      }
      size_t end = 2;
      while (end < p.size() && !(p[end] >= 0x40 && p[end] <= 0x7E)) ++end;
      if (end == p.size()) {
        if (!d.timedOut) return std::nullopt;
        p.erase(0, 1);
        return Key{.kind = KeyKind::kEscape};
      }
      const std::optional<KeyKind> kind =
          sequenceKey(std::string_view(p).substr(2, end - 2), p[end]);
      p.erase(0, end + 1);
      if (kind) return Key{.kind = *kind};
      continue;
    }
    if (b == '\r' || b == '\n') {
      p.erase(0, 1);
      return Key{.kind = KeyKind::kEnter};
    }
    if (b == 0x7F || b == 0x08) {
      p.erase(0, 1);
      return Key{.kind = KeyKind::kBackspace};
    }
    if (b == 0x03) {  // Ctrl-C where the terminal does not make it a signal
      p.erase(0, 1);
      return Key{.kind = KeyKind::kGone};
    }
    if (b < 0x20) {
      p.erase(0, 1);
      continue;
    }
    if (b < 0x80 || !d.utf8) {
      p.erase(0, 1);
      return Key{.kind = KeyKind::kCharacter, .character = cp437::toUnicode(b)};
    }
    const size_t length = utf8Length(b);
    if (length == 0) {
      p.erase(0, 1);
      continue;
    }
    if (p.size() < length) {
      if (!d.timedOut) return std::nullopt;
      p.clear();
      return std::nullopt;
    }
    char32_t c = b & (0xFF >> (length + 1));
    for (size_t i = 1; i < length; ++i) c = c << 6 | (static_cast<unsigned char>(p[i]) & 0x3F);
    p.erase(0, length);
    return Key{.kind = KeyKind::kCharacter, .character = c};
  }
  return std::nullopt;
}

}  // namespace zospy
