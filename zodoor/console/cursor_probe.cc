// Reading cursor reports and judging the probe character's width.
#include "zodoor/console/cursor_probe.h"

#include <charconv>

namespace console::probe {

namespace {

// A whole number 1..9999 at the front of text, moving text past it.
std::optional<int> number(std::string_view& text) {
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // A minus sign parses and is refused by the range check; a number too large for int is refused
  // through error. text moves only on success.
  if (error != std::errc() || n < 1 || n > 9999) return std::nullopt;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return n;
}

}  // namespace

void addReplyByte(std::string& bytes, char b) {
  // Makes room before the append: at 16 bytes, 16 - 16 + 1 = 1 byte leaves the front.
  if (bytes.size() >= kMaxReplyBytes) bytes.erase(0, bytes.size() - kMaxReplyBytes + 1);
  bytes += b;
}

std::optional<CursorPosition> parseReply(std::string_view bytes) {
  // The last ESC [ counts, so bytes before it cannot hide the reply.
  size_t start = bytes.rfind("\x1b[");
  if (start == std::string_view::npos) return std::nullopt;
  std::string_view rest = bytes.substr(start + 2);
  std::optional<int> row = number(rest);
  if (!row || !rest.starts_with(';')) return std::nullopt;
  rest.remove_prefix(1);
  std::optional<int> col = number(rest);
  // R must be the final byte, so "3;5Rx" is no reply.
  if (!col || rest != "R") return std::nullopt;
  return CursorPosition{.row = *row, .col = *col};
}

Finding judge(std::optional<CursorPosition> before, std::optional<CursorPosition> after) {
  // Without both reports on one row, Finding's defaults stand: Cp437 and two columns.
  if (!before || !after || after->row != before->row) return {};
  int moved = after->col - before->col;
  if (moved == 1) return {.charset = Charset::Utf8, .columnsDrawn = 1};
  return {};
}

}  // namespace console::probe
