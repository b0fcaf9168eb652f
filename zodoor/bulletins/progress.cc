// The batch-mode form of a bulletin generator's progress: lines on the local console.
#include "zodoor/bulletins/progress.h"

#include <string>

#include "zodoor/base/local_console.h"

namespace bulletins {

namespace {

constexpr int kLightMagenta = 13;
constexpr int kLightGreen = 10;

}  // namespace

void tellMissing(const Progress& progress, std::string_view file) {
  progress.printLine(std::string(file) + " does not exist!");
}

Progress loggingProgress(ProgressLog& log) {
  std::vector<std::function<void(const Progress&)>>& steps = log.steps;
  Progress progress;
  progress.clear = [&steps] { steps.push_back([](const Progress& p) { p.clear(); }); };
  progress.color = [&steps](int foreground) {
    steps.push_back([foreground](const Progress& p) { p.color(foreground); });
  };
  progress.moveTo = [&steps](int row, int column) {
    steps.push_back([row, column](const Progress& p) { p.moveTo(row, column); });
  };
  progress.print = [&steps](std::string_view text) {
    steps.push_back([text = std::string(text)](const Progress& p) { p.print(text); });
  };
  progress.printLine = [&steps](std::string_view text) {
    steps.push_back([text = std::string(text)](const Progress& p) { p.printLine(text); });
  };
  // A list of pieces cannot be made again at run time: the pieces are told one by one, as the
  // coloured line shows them, and then the line end.
  progress.printColouredLine = [&steps](std::initializer_list<localcon::ColouredText> pieces) {
    for (const localcon::ColouredText& piece : pieces) {
      steps.push_back([fg = piece.foreground, text = std::string(piece.text)](const Progress& p) {
        p.color(fg);
        p.print(text);
      });
    }
    steps.push_back([](const Progress& p) { p.printLine(""); });
  };
  progress.starting = [&steps](std::string_view message) {
    steps.push_back([text = std::string(message)](const Progress& p) { p.starting(text); });
  };
  progress.updating = [&steps](std::string_view planet) {
    steps.push_back([text = std::string(planet)](const Progress& p) { p.updating(text); });
  };
  return progress;
}

void replay(const ProgressLog& log, const Progress& progress) {
  for (const std::function<void(const Progress&)>& step : log.steps) step(progress);
}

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
