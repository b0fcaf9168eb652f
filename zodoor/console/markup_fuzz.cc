// Fuzz target: colour markup of any text and colours; what is visible never grows beyond the text.
#include "tools/fuzz_input.h"
#include "zodoor/console/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const int fg = static_cast<int8_t>(in.byte());
  const int bg = static_cast<int8_t>(in.byte());
  const uint8_t flags = in.byte();
  std::string_view text = in.rest();
  console::MarkedText marked = console::markUp(text, fg, bg, flags & 1, flags & 2);
  fuzz::require(marked.visible.size() <= text.size(), "visible text");
  return 0;
}
