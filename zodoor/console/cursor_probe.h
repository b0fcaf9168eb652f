// What the caller's cursor reports tell the door kit: the reply to a position request, and the
// character set that the width of one probe character shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zodoor/console/door_tail.h"

namespace console::probe {

// The probe character: one character in UTF-8 (é, one column), two in CP437 (├⌐, two columns).
constexpr std::string_view kCharacter = "\xc3\xa9";

struct CursorPosition {
  int row = 0;
  int col = 0;
};

// The most of a reply kept while it comes: a reply is at most "ESC [ 9999 ; 9999 R"; bytes
// before it (keys typed meanwhile) fall out at the front, so an endless reply holds no more.
constexpr size_t kMaxReplyBytes = 16;
// Adds one byte of a reply on its way to bytes, which keep the latest kMaxReplyBytes.
void addReplyByte(std::string& bytes, char b);

// The position in a reply to ESC [6n: ESC [ row ; col R, with any bytes before the ESC (keys
// typed ahead) left out; nullopt when the bytes hold no such reply.
std::optional<CursorPosition> parseReply(std::string_view bytes);

// What the probe character did to the cursor, from its position before and after.
struct Finding {
  Charset charset = Charset::Cp437;
  int columnsDrawn = 2;  // cells to blank out again
};

// One column to the right on the same row is a UTF-8 terminal; two columns, no reply or any
// other move counts as CP437, the door's own character set.
Finding judge(std::optional<CursorPosition> before, std::optional<CursorPosition> after);

}  // namespace console::probe
