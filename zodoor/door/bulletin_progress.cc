// The door-mode form of a bulletin generator's progress: lines on the caller's screen.
#include "zodoor/door/bulletin_progress.h"

#include <string>

#include "zodoor/base/text.h"
#include "zodoor/console/display.h"

namespace bulletins {

namespace {

constexpr int kWhite = 15;
constexpr int kLightGreen = 10;

// A line at the cursor, with markup, ended by a new line.
void line(std::string_view text, int colour) {
  door::DisplayText(text, colour, 0, 0, 0, 0, 0, 1, 0, 0, 1);
}

}  // namespace

Progress doorProgress() {
  Progress progress;
  progress.starting = [](std::string_view message) {
    door::NewLines(1);
    line(message, kWhite);
  };
  // The bars colour "Updating: " in light magenta; the name comes from the node list.
  progress.updating = [](std::string_view planet) {
    line("|Updating: |" + text::shownGameText(planet), kLightGreen);
  };
  progress.notice = [](std::string_view message) { line(message, kWhite); };
  progress.finished = [] {};
  return progress;
}

}  // namespace bulletins
