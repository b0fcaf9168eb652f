// Fuzz target: the screen model walking any bytes, as when a sysop's ANSI file is shown.
#include <string>

#include "tools/fuzz_input.h"
#include "zodoor/console/screen_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  const size_t piece = in.byte() % 64 + 1;
  std::string_view bytes = in.rest();
  console::ScreenModel screen;
  console::resetScreen(screen);
  std::string out;
  for (size_t at = 0; at < bytes.size(); at += piece)
    console::feed(screen, bytes.substr(at, piece), &out);
  fuzz::require(screen.row >= 1 && screen.row <= console::ScreenModel::kRows, "cursor row");
  fuzz::require(screen.column >= 1 && screen.column <= console::ScreenModel::kColumns,
                "cursor column");
  fuzz::require(out.size() <= bytes.size(), "bytes passed on");
  console::cellAt(screen, screen.row, screen.column);
  return 0;
}
