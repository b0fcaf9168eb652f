// Report file names and the layouts of the planet, player and military blocks.
#include "zodoor/door/report_files.h"

#include <cerrno>
#include <cstdio>

#include "zodoor/base/ansi.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"
#include "zodoor/console/colour.h"
#include "zodoor/console/door_state.h"
#include "zodoor/door/report_files_host.h"
#include "zodoor/door/screen_comparison_layout.h"

namespace report {

namespace {

using ansi::kReset;
using console::Colour;
// The end-of-text-mark rule looks this far back from the end of the file.
constexpr int64_t kMarkWindow = 128;

// The base name before ".ANS" of each kind.
std::string_view baseName(Kind kind) {
  switch (kind) {
    case Kind::Military:
      return "MILREP";
    case Kind::Planet:
      return "PLANREP";
    case Kind::Player:
      return "PLAYREP";
  }
  return "";
}

std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

// A screen colour as the report writes it: bold first for the bright eight, then the hue.
std::string colourOf(console::Colour colour) {
  return std::string(ansi::isBright(colour) ? ansi::kBold : "") + ansi::hue(colour);
}

// A line for each figure of the screen's table that figures has: the label and a colon in the
// figure's colour, blanks up to the figure column (width characters from the line's start),
// then the figure in the same colour.
void addFigureLines(std::vector<std::string>& lines, std::span<const screens::Figure> table,
                    std::span<const std::string> figures, size_t width) {
  for (size_t i = 0; i < table.size() && i < figures.size(); ++i) {
    const std::string colour = colourOf(table[i].label.colour);
    const std::string label = std::string(table[i].label.text) + ":";
    lines.push_back(cat({colour, label, kReset, std::string(width - label.size(), ' '), colour,
                         figures[i], kReset}));
  }
}

// Where an append starts in a file of fileSize bytes whose last bytes are tail (at most the last
// 128): the first end-of-text mark (byte 26) among them, which the new text overwrites, or the end.
int64_t appendPosition(std::string_view tail, int64_t fileSize) {
  size_t mark = tail.find('\x1a');
  if (mark == std::string_view::npos) return fileSize;
  return fileSize - static_cast<int64_t>(tail.size()) + static_cast<int64_t>(mark);
}

// The file's size and where the next line goes: the end, or the first byte 26 among the last
// 128 bytes.
bool nextPosition(const host::OpenFile& file, int64_t& size, int64_t& at) {
  if (!host::fileSize(file, size)) return false;
  int64_t window = size < kMarkWindow ? size : kMarkWindow;
  std::string tail;
  if (!host::readAt(file, size - window, window, tail)) return false;
  at = appendPosition(tail, size - window + static_cast<int64_t>(tail.size()));
  return true;
}

}  // namespace

std::string fileName(Kind kind, int node) {
  std::string name(baseName(kind));
  if (node > 1) name += std::to_string(node);
  return name + ".ANS";
}

std::string fileName(Kind kind) { return fileName(kind, console::state().node); }

bool appendLines(std::string_view file, const std::vector<std::string>& lines) {
  host::OpenFile open;
  if (!host::openLocked(dos::resolve(file), open)) {
    // The caller's screen says nothing of it; the sysop learns which file, and why.
    int saved = errno;
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(file.size()), file.data(),
                 dos::failureReason(saved).c_str());
    errno = saved;
    return false;
  }
  // A block that cannot be written whole (a full disk) is taken out again: the file gets back
  // its old size and the bytes from the block's first position, so no report ends in half a
  // block.
  int64_t oldSize = 0, first = 0, size = 0;
  std::string overwritten;
  bool ok =
      nextPosition(open, oldSize, first) && host::readAt(open, first, oldSize - first, overwritten);
  bool started = ok;
  for (size_t i = 0; ok && i < lines.size(); ++i) {
    int64_t at = 0;
    ok = nextPosition(open, size, at) && host::writeAt(open, at, text::trim(lines[i]) + "\r\n");
  }
  int savedErrno = errno;
  if (started && !ok && host::truncateTo(open, oldSize)) host::writeAt(open, first, overwritten);
  host::closeFile(open);
  errno = savedErrno;
  return ok;
}

std::vector<std::string> planetBlock(std::string_view name, std::span<const std::string> figures) {
  const std::string separator =
      cat({colourOf(Colour::White), ">>", std::string(40, '-'), "<<", kReset});
  std::vector<std::string> lines = {
      separator,
      cat({colourOf(Colour::LightGreen), "Planetary Stats of:", kReset, " ",
           colourOf(Colour::Yellow), name, kReset}),
      "",
  };
  addFigureLines(lines, screens::kPlanetLayout.figures, figures, 24);
  lines.insert(lines.end(), {separator, ""});
  return lines;
}

std::vector<std::string> playerBlock(std::string_view name, std::string_view planet,
                                     std::span<const std::string> figures) {
  const std::string separator =
      cat({colourOf(Colour::LightCyan), ">>", std::string(40, '-'), "<<", kReset});
  std::vector<std::string> lines = {
      separator,
      cat({colourOf(Colour::LightGreen), "Player Stats of:", kReset, " ", colourOf(Colour::Yellow),
           name, kReset, colourOf(Colour::LightGreen), " on: ", kReset, colourOf(Colour::Yellow),
           planet, kReset}),
      "",
  };
  addFigureLines(lines, screens::kPlayerLayout.figures, figures, 25);
  lines.insert(lines.end(), {separator, ""});
  return lines;
}

std::vector<std::string> militaryBlock(const MilitaryFigures& f) {
  const MilitarySide& y = f.yours;
  const MilitarySide& t = f.theirs;
  const std::string kTheirs = colourOf(Colour::LightRed);
  return {
      cat({colourOf(Colour::LightGreen), "                    (Your Stats)", kReset,
           "                          ", colourOf(Colour::Red), "(Their Stats)", kReset}),
      cat({colourOf(Colour::Green), "      Your Troopers: ", kReset, y.troopers, "          ",
           kTheirs, "Their Troopers:", kReset, " ", t.troopers}),
      cat({colourOf(Colour::Green), "          Your Jets: ", kReset, y.jets, "              ",
           kTheirs, "Their Jets:", kReset, " ", t.jets}),
      cat({colourOf(Colour::Green), "      Your M. Bases: ", kReset, y.missileBases, "          ",
           kTheirs, "Their M. Bases:", kReset, " ", t.missileBases}),
      cat({colourOf(Colour::Green), "         Your Tanks: ", kReset, y.tanks, "             ",
           kTheirs, "Their Tanks:", kReset, " ", t.tanks}),
      "",
      cat({colourOf(Colour::LightCyan), "   Your Attack Strength:", kReset, " ", y.attackStrength,
           "   ", colourOf(Colour::Cyan), "Their Attack Strength:", kReset, " ", t.attackStrength}),
      cat({colourOf(Colour::LightCyan), "  Your Defense Strength:", kReset, " ", y.defenseStrength,
           "   ", colourOf(Colour::Cyan), "Their DefenseStrength:", kReset, " ",
           t.defenseStrength}),
      cat({colourOf(Colour::Blue), "      Carriers Required:", kReset, " ", f.carriersRequired}),
      cat({colourOf(Colour::Blue), "    Commanders Required:", kReset, " ", f.commandersRequired}),
      "",
  };
}

bool appendPlanetBlock(std::string_view name, std::span<const std::string> figures) {
  return appendLines(fileName(Kind::Planet), planetBlock(name, figures));
}

bool appendPlayerBlock(std::string_view name, std::string_view planet,
                       std::span<const std::string> figures) {
  return appendLines(fileName(Kind::Player), playerBlock(name, planet, figures));
}

bool appendMilitaryBlock(const MilitaryFigures& figures) {
  return appendLines(fileName(Kind::Military), militaryBlock(figures));
}

void deleteVisitReports() {
  for (Kind kind : {Kind::Player, Kind::Planet, Kind::Military}) {
    dos::removeIfExists(fileName(kind));
  }
}

}  // namespace report
