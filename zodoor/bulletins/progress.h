// Where a bulletin generator reports its steps: the sysop's console in batch mode, the caller's
// screen through the door console in door mode. Every generator takes this one interface.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "zodoor/base/local_console.h"

namespace bulletins {

// Texts are CP437. Each face shows what it is given in its own way: the local console plainly,
// the door console with its colour codes and cursor moves.
struct Progress {
  std::function<void()> clear;
  std::function<void(int foreground)> color;  // on black
  std::function<void(int row, int column)> moveTo;
  std::function<void(std::string_view text)> print;      // no line end
  std::function<void(std::string_view text)> printLine;  // then a line end
  // A line of pieces in their colours: color and print for each, then a line end.
  std::function<void(std::initializer_list<localcon::ColouredText> pieces)> printColouredLine;
  // A generator of the league bulletin begins ("Creating ASC Zor Stats Bulletin..."), set off
  // from what came before by a line of its own.
  std::function<void(std::string_view message)> starting;
  // The league bulletin's block of one planet is under way: "Updating: " and the name as the
  // node list has it.
  std::function<void(std::string_view planet)> updating;
  // Whether the face shows positions (a terminal, the caller's screen): a counter drawn in one
  // place is left out where it would make a line of its own each time (a log).
  bool positioned = true;
};

// The line a generator prints for an input file that is missing: "ZONODES.DAT does not exist!".
void tellMissing(const Progress& progress, std::string_view file);

// What a generator told a progress, kept to be told to another one later: a rebuild under the
// rebuild lock tells the caller nothing until the lock is released, so that a caller who stops
// reading holds up no other node's rebuild.
struct ProgressLog {
  std::vector<std::function<void(const Progress&)>> steps;
};
// A progress that keeps everything it is told in log, its texts copied.
Progress loggingProgress(ProgressLog& log);
// Tells progress everything kept in log, in order.
void replay(const ProgressLog& log, const Progress& progress);

// Batch mode: the local console. The starting message follows a line holding one blank;
// "Updating: " is light magenta and the planet light green.
Progress localProgress();

}  // namespace bulletins
