// The batch modes' form of the generators' console: the local console.
#include "zodoor/bulletins/scan_console.h"

#include "zodoor/base/local_console.h"

namespace bulletins {

ScanConsole localScanConsole() {
  ScanConsole console;
  console.clear = [] { localcon::clear(); };
  console.color = [](int foreground) { localcon::color(foreground, 0); };
  console.moveTo = [](int row, int column) { localcon::moveTo(row, column); };
  console.print = [](std::string_view text) { localcon::print(text); };
  console.printLine = [](std::string_view text) { localcon::printLine(text); };
  return console;
}

}  // namespace bulletins
