// ROUTEINFO: the route list turned into ROUTES.ASC and ROUTES.ANS with BBS names for numbers.
#include "zodoor/bulletins/route_bulletin.h"

#include <string>

#include "zodoor/base/box_chars.h"
#include "zodoor/base/config.h"
#include "zodoor/base/door_identity.h"
#include "zodoor/base/dosfile.h"
#include "zodoor/bulletins/line_template.h"
#include "zodoor/bulletins/output_file.h"
#include "zodoor/bulletins/rebuild_lock.h"
#include "zodoor/gamefiles/nodelist.h"
#include "zodoor/gamefiles/routelist.h"

namespace bulletins {

namespace {

using ansi::Colour;

// Body lines end LF CR; the trailer's lines end CR LF.
constexpr std::string_view kBodyEnd = "\n\r";
constexpr std::string_view kIndent = "    ";
constexpr int kIndentWidth = 4;
// A path line is broken before a middle node that takes it past this many characters.
constexpr int kPathWidth = 76;
constexpr std::string_view kArrow = "->";

// A step of the bulletin in the two files' forms: the plain one leaves the colours out.
struct Step {
  LineTemplate ascii, ansi;
};
Step step(std::initializer_list<Piece> pieces) {
  return {lineTemplate(pieces, Form::kPlain), lineTemplate(pieces, Form::kColoured)};
}

// Every step the bulletin is made of, with the node names as their values.
struct Steps {
  // A routing heading: the BBS name, then the rule.
  Step heading =
      step({setColour(Colour::LightMagenta), value(0), text(kBodyEnd), setColour(Colour::LightRed),
            text(std::string(76, static_cast<char>(boxchar::kLightH))), text(kBodyEnd)});
  // A route's destination, and the first node of its path on the next line.
  Step route =
      step({setColour(Colour::LightCyan), text("To: "), setColour(Colour::LightGreen), value(0),
            text(kBodyEnd), text(kIndent), setColour(Colour::LightMagenta), value(1)});
  // Each further node of the path: the arrow in white and the name in yellow.
  Step pathNode =
      step({setColour(Colour::White), text(kArrow), setColour(Colour::Yellow), value(0)});
  Step pathBreak = step({text(kBodyEnd), text(kIndent)});
  Step lineEnd = step({text(kBodyEnd)});
  // The colours reset, and the two closing lines, ended CR LF.
  Step trailer =
      step({resetColour(), text("\r\n"), setColour(Colour::LightMagenta),
            text(std::string(26, ' ') + std::string(identity::kTitleAndVersion)), text("\r\n"),
            setColour(Colour::LightGreen), text(std::string(26, ' ') + "League Routing Structures"),
            setColour(Colour::LightGrey), text("\r\n")});
};

struct RouteBulletin {
  const nodelist::NodeNames& names;
  const Steps& steps;
  OutputFile ascii;
  OutputFile ansi;
};

// A step in both files.
[[gnu::always_inline]] inline void write(RouteBulletin& b, const Step& step,
                                         std::initializer_list<std::string_view> values = {}) {
  writeLines(b.ascii, step.ascii, values.begin());
  writeLines(b.ansi, step.ansi, values.begin());
}

// A route: its destination, then the path, broken before a middle node that passes the width.
void writeRoute(RouteBulletin& b, const routelist::RouteLine& route) {
  std::string_view first = nodelist::nodeName(b.names, route.path.front());
  write(b, b.steps.route, {nodelist::nodeName(b.names, route.node), first});
  size_t width = kIndentWidth + first.size();
  const size_t nodes = route.path.size();
  for (size_t i = 1; i < nodes; ++i) {
    std::string_view name = nodelist::nodeName(b.names, route.path[i]);
    size_t piece = kArrow.size() + name.size();
    width += piece;
    bool last = i + 1 == nodes;
    if (!last && width > kPathWidth) {
      write(b, b.steps.pathBreak);
      width = kIndentWidth + piece;
    }
    write(b, b.steps.pathNode, {name});
  }
  write(b, b.steps.lineEnd);
}

}  // namespace

// Checks, deletes the old pair, then converts the route list line by line.
RouteResult writeRouteBulletin(const Progress& progress) {
  const RebuildLock lock;
  config::readLines(9);
  if (!routelist::routeListExists()) {
    tellMissing(progress, routelist::kFileName);
    progress.printLine("ROUTES.LST can only be created by BBS #1.");
    return RouteResult::kNoRouteList;
  }
  if (!nodelist::nodeListExists()) {
    tellMissing(progress, nodelist::kFileName);
    return RouteResult::kNoNodeList;
  }
  progress.printLine("Creating ZOR Route bulletin.");
  progress.printLine("Loading");
  const nodelist::NodeNames names = nodelist::loadNodeNames(nodelist::readNodeList().value_or(""));
  progress.printLine("Almost Done");
  progress.print("Converting");

  const Steps steps;
  RouteBulletin b{.names = names,
                  .steps = steps,
                  .ascii = {.path = std::string(kRouteAsciiBulletin)},
                  .ansi = {.path = std::string(kRouteAnsiBulletin)}};
  // Both files are put in place, even for an empty route list.
  begin(b.ascii);
  begin(b.ansi);
  routelist::forEachRouteLine(dos::readFileOrFail(routelist::kFileName, routelist::kMaxFileBytes),
                              [&](const routelist::RouteLine& line) {
                                switch (line.kind) {
                                  case routelist::RouteLineKind::kHeading:
                                    write(b, steps.heading, {nodelist::nodeName(names, line.node)});
                                    break;
                                  case routelist::RouteLineKind::kRoute:
                                    writeRoute(b, line);
                                    break;
                                  case routelist::RouteLineKind::kSeparator:
                                    write(b, steps.lineEnd);
                                    break;
                                  case routelist::RouteLineKind::kOther:
                                    break;
                                }
                                blockDone(b.ascii);
                                blockDone(b.ansi);
                              });
  progress.printLine("Done");
  write(b, steps.trailer);
  done(b.ascii);
  done(b.ansi);
  return RouteResult::kWritten;
}

}  // namespace bulletins
