// The console that the route and spy generators print their progress on: the sysop's local
// console in batch mode, or any other screen (the door's) that offers the same operations.
#pragma once

#include <functional>
#include <string_view>

namespace bulletins {

struct ScanConsole {
  std::function<void()> clear;
  std::function<void(int foreground)> color;  // on black
  std::function<void(int row, int column)> moveTo;
  std::function<void(std::string_view text)> print;      // CP437, no line end
  std::function<void(std::string_view text)> printLine;  // CP437, then a line end
};

// The local console of the batch modes.
ScanConsole localScanConsole();

}  // namespace bulletins
