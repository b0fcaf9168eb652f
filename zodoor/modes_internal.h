// The run modes' reading of the command tail, declared apart for its tests.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace modes {

// The batch modes' options from the tail; each has an entry in the options table of modes.cc.
struct BatchOptions {
  bool html = false;    // -HTML DIR: the web pages of the colour bulletins made go into DIR
  std::string htmlDir;  // empty when -HTML came without its folder
};

// A batch option: "-NAME", "--NAME" or "/NAME" in any letter case, followed by its value when it
// takes one (the tail's next word, which is then no mode word).
struct BatchOption {
  std::string_view name;  // in capitals
  bool takesValue = false;
  void (*apply)(BatchOptions& options, std::string_view value) = nullptr;
};

// What the tail asks for.
struct TailRequest {
  std::string_view
      mode;  // the first word of the chosen mode ("HELP", "BULL", ...); empty: the door
  BatchOptions options;
  std::string unknownWord;  // for the door: its first word when that names no file either
};

// Reads the tail's words. A mode word counts only as a whole word, in any letter case, with
// one leading "/" or "-" (or "--") or none; of several, the mode first in the table wins. Without
// one the tail is the door's, and its first word (as the door kit reads it: no option, not
// LOCAL) must name a file, or it is taken for a mistyped mode word.
TailRequest readTail(std::string_view tail, std::span<const BatchOption> options);

}  // namespace modes
