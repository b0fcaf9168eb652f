// Fuzz target: markup of any text and colours; the visible text never grows, a literal shows as is.
#include "tools/fuzz_input.h"
#include "zodoor/console/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const int fg = static_cast<int8_t>(in.byte());
  const int bg = static_cast<int8_t>(in.byte());
  const uint8_t flags = in.byte();
  std::string_view text = in.rest();
  // The flags' upper bits place a literal of up to 7 bytes within the first 10.
  const console::Literal literal{.from = size_t{flags} >> 2 & 7, .length = size_t{flags} >> 5};
  console::MarkedText marked = console::markUp(text, fg, bg, flags & 1, flags & 2, literal);
  fuzz::require(marked.visible.size() <= text.size(), "visible text");
  if (literal.from < text.size()) {
    fuzz::require(
        marked.visible.find(text.substr(literal.from, literal.length)) != std::string::npos,
        "literal shown as it is");
  }
  return 0;
}
