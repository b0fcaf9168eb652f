// The batch-mode form of a bulletin generator's progress: lines on the local console.
#include "zodoor/bulletins/progress.h"

#include "zodoor/base/local_console.h"

namespace bulletins {

namespace {

constexpr int kLightMagenta = 13;
constexpr int kLightGreen = 10;
constexpr int kGrey = 7;

}  // namespace

Progress localProgress() {
  Progress progress;
  progress.starting = [](std::string_view message) {
    localcon::printLine(" ");
    localcon::printLine(message);
  };
  progress.updating = [](std::string_view planet) {
    localcon::color(kLightMagenta);
    localcon::print("Updating: ");
    localcon::color(kLightGreen);
    localcon::printLine(planet);
  };
  progress.notice = [](std::string_view message) { localcon::printLine(message); };
  progress.finished = [] { localcon::color(kGrey); };
  return progress;
}

}  // namespace bulletins
