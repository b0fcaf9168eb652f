// The batch-mode form of a bulletin generator's progress: lines on the local console.
#include "zodoor/bulletins/progress.h"

#include "zodoor/base/local_console.h"

namespace bulletins {

namespace {

constexpr int kLightMagenta = 13;
constexpr int kLightGreen = 10;

}  // namespace

Progress localProgress() {
  Progress progress;
  progress.clear = [] { localcon::clear(); };
  progress.color = [](int foreground) { localcon::color(foreground, 0); };
  progress.moveTo = [](int row, int column) { localcon::moveTo(row, column); };
  progress.print = [](std::string_view text) { localcon::print(text); };
  progress.printLine = [](std::string_view text) { localcon::printLine(text); };
  progress.printColouredLine = [](std::initializer_list<localcon::ColouredText> pieces) {
    localcon::printColouredLine(pieces);
  };
  progress.starting = [](std::string_view message) {
    localcon::printLine(" ");
    localcon::printLine(message);
  };
  progress.updating = [](std::string_view planet) {
    localcon::printColouredLine({{kLightMagenta, "Updating: "}, {kLightGreen, planet}});
  };
  progress.positioned = localcon::showsPositions();
  return progress;
}

}  // namespace bulletins
