// The bytes a terminal sends for keys turned into keys: escape sequences of the cursor and page
// keys, a lone Escape, and characters in UTF-8 or CP437.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "zospy/terminal.h"

namespace zospy {

struct KeyDecoder {
  bool utf8 = false;         // the terminal types UTF-8 (otherwise CP437 bytes)
  std::string pending = {};  // bytes not yet turned into keys
  bool timedOut = false;     // nothing followed what is pending in time: it is what it is
};

void feedKeys(KeyDecoder& d, std::string_view bytes);
// The next whole key of what is pending; nullopt when none is, or when what is pending may
// still grow into a longer key (then keysWaiting is true until more bytes come or the wait
// for them ends with keysTimedOut).
std::optional<Key> nextKey(KeyDecoder& d);
bool keysWaiting(const KeyDecoder& d);
void keysTimedOut(KeyDecoder& d);

}  // namespace zospy
