// The colour markup of door texts: delimiter pairs that colour, darken and blink parts of a text.
#pragma once

#include <string>
#include <string_view>

namespace console {

struct MarkedText {
  std::string coded;    // colour codes and text, ready to send
  std::string visible;  // the characters the caller sees
};

// Bytes of a text that are shown as they are, none of them taken as markup: a text from outside
// the program set into one of its own.
struct Literal {
  size_t from = 0;
  size_t length = 0;
};

// Text in foreground fg on background bg (blinking when blink), with the markup pairs turned
// into colour codes when markup is true; otherwise only the leading colour code is added.
MarkedText markUp(std::string_view text, int fg, int bg, bool blink, bool markup,
                  Literal literal = {});

}  // namespace console
