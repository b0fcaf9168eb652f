// The door-mode form of a bulletin generator's progress: lines on the caller's screen.
#include "zodoor/door/bulletin_progress.h"

#include <memory>
#include <string>

#include "zodoor/base/game_text.h"
#include "zodoor/console/display.h"

namespace bulletin_progress {

namespace {

using console::Colour;

// Where the next text goes: the colour last asked for, and a position when one was asked for
// (0 keeps the door console's cursor).
struct Pen {
  Colour colour = Colour::White;
  int row = 0;
  int column = 0;
};

// text at the pen's place in colour, ended by a new line when newLine; markup only where the
// text is the door's own.
void show(Pen& pen, std::string_view text, Colour colour, bool newLine, bool markup) {
  console::DisplayText({.text = text,
                        .row = pen.row,
                        .column = pen.column,
                        .foreground = colour,
                        .newLine = newLine,
                        .markup = markup});
  pen.row = pen.column = 0;
}

}  // namespace

bulletins::Progress doorProgress() {
  auto pen = std::make_shared<Pen>();
  bulletins::Progress progress;
  progress.clear = [pen] {
    console::ClearScreen();
    pen->row = pen->column = 0;
  };
  // The generators name colours by their PC numbers.
  progress.color = [pen](int foreground) { pen->colour = static_cast<Colour>(foreground); };
  progress.moveTo = [pen](int row, int column) {
    pen->row = row;
    pen->column = column;
  };
  progress.print = [pen](std::string_view text) {
    show(*pen, gametext::shownNulAsBlank(text), pen->colour, false, false);
  };
  progress.printLine = [pen](std::string_view text) {
    show(*pen, gametext::shownNulAsBlank(text), pen->colour, true, false);
  };
  progress.printColouredLine = [pen](std::initializer_list<localcon::ColouredText> pieces) {
    for (const localcon::ColouredText& piece : pieces) {
      pen->colour = static_cast<Colour>(piece.foreground);
      show(*pen, gametext::shownNulAsBlank(piece.text), pen->colour, false, false);
    }
    console::NewLines(1);
  };
  progress.starting = [pen](std::string_view message) {
    console::NewLines(1);
    show(*pen, message, Colour::White, true, true);
  };
  // The bars colour "Updating: " in light magenta; the name comes from the node list.
  progress.updating = [pen](std::string_view planet) {
    show(*pen, "|Updating: |" + gametext::shownNulAsBlank(planet), Colour::LightGreen, true, true);
  };
  return progress;
}

}  // namespace bulletin_progress
