// ROUTEINFO: the route list turned into ROUTES.ASC and ROUTES.ANS with BBS names for numbers.
#include "zodoor/bulletins/route_bulletin.h"

#include <string>

#include "zodoor/base/ansi.h"
#include "zodoor/base/box_chars.h"
#include "zodoor/base/config.h"
#include "zodoor/base/door_identity.h"
#include "zodoor/base/dosfile.h"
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
const std::string kRule(76, static_cast<char>(boxchar::kLightH));
constexpr std::string_view kArrow = "->";
const std::string kColouredArrow =
    ansi::colour(Colour::White) + "->" + ansi::colour(Colour::Yellow);

struct RouteBulletin {
  const nodelist::NodeNames& names;
  OutputFile ascii;
  OutputFile ansi;
};

// The same step in both files, each in its own form.
void both(RouteBulletin& b, std::string_view ascii, std::string_view ansi) {
  append(b.ascii, ascii);
  append(b.ansi, ansi);
}

// A routing heading: the BBS name, then the rule.
void writeHeading(RouteBulletin& b, double node) {
  std::string_view name = nodelist::nodeName(b.names, node);
  append(b.ascii, name);
  append(b.ansi, ansi::colour(Colour::LightMagenta));
  append(b.ansi, name);
  both(b, kBodyEnd, kBodyEnd);
  append(b.ansi, ansi::colour(Colour::LightRed));
  both(b, kRule, kRule);
  both(b, kBodyEnd, kBodyEnd);
}

// A route: its destination, then the path, broken before a middle node that passes the width.
void writeRoute(RouteBulletin& b, const routelist::RouteLine& route) {
  std::string_view destination = nodelist::nodeName(b.names, route.node);
  append(b.ascii, "To: ");
  append(b.ascii, destination);
  append(b.ansi, ansi::colour(Colour::LightCyan) + "To: " + ansi::colour(Colour::LightGreen));
  append(b.ansi, destination);
  both(b, kBodyEnd, kBodyEnd);
  both(b, kIndent, kIndent);

  std::string_view first = nodelist::nodeName(b.names, route.path.front());
  append(b.ascii, first);
  append(b.ansi, ansi::colour(Colour::LightMagenta));
  append(b.ansi, first);
  size_t width = kIndentWidth + first.size();

  for (size_t i = 1; i < route.path.size(); ++i) {
    std::string_view name = nodelist::nodeName(b.names, route.path[i]);
    size_t piece = kArrow.size() + name.size();
    width += piece;
    bool last = i + 1 == route.path.size();
    if (!last && width > kPathWidth) {
      both(b, kBodyEnd, kBodyEnd);
      both(b, kIndent, kIndent);
      width = kIndentWidth + piece;
    }
    // The arrow and the name in one step per file, the coloured form with the arrow in white
    // and the name in yellow.
    added(b.ascii, put(put(room(b.ascii, piece), kArrow), name));
    const size_t colouredPiece = kColouredArrow.size() + name.size();
    added(b.ansi, put(put(room(b.ansi, colouredPiece), kColouredArrow), name));
  }
  both(b, kBodyEnd, kBodyEnd);
}

// The two closing lines of each file, ended CR LF.
void writeTrailer(RouteBulletin& b) {
  const std::string indent(26, ' ');
  const std::string title(identity::kTitleAndVersion);
  append(b.ascii, "\r\n" + indent + title + "\r\n" + indent + "League Routing Structures\r\n");
  append(b.ansi, "\r\n" + ansi::colour(Colour::LightMagenta) + indent + title + "\r\n" +
                     ansi::colour(Colour::LightGreen) + indent + "League Routing Structures" +
                     ansi::colour(Colour::LightGrey) + "\r\n");
}

}  // namespace

// Checks, deletes the old pair, then converts the route list line by line.
void writeRouteBulletin(const Progress& progress) {
  const RebuildLock lock;
  config::readLines(9);
  if (!routelist::routeListExists()) {
    progress.printLine("ROUTES.LST does not exist!");
    progress.printLine("ROUTES.LST can only be created by BBS #1.");
    return;
  }
  if (!nodelist::nodeListExists()) {
    progress.printLine("ZONODES.DAT does not exist!");
    return;
  }
  dos::removeIfExists(kRouteAsciiBulletin);
  dos::removeIfExists(kRouteAnsiBulletin);
  progress.printLine("Creating ZOR Route bulletin.");
  progress.printLine("Loading");
  const nodelist::NodeNames names = nodelist::loadNodeNames(nodelist::readNodeList().value_or(""));
  progress.printLine("Almost Done");
  progress.print("Converting");

  RouteBulletin b{.names = names,
                  .ascii = {.path = std::string(kRouteAsciiBulletin)},
                  .ansi = {.path = std::string(kRouteAnsiBulletin)}};
  // Both files exist from here on, even for an empty route list.
  dos::appendOrFail(kRouteAsciiBulletin, "");
  dos::appendOrFail(kRouteAnsiBulletin, "");
  routelist::forEachRouteLine(dos::readFileOrFail(routelist::kFileName),
                              [&](const routelist::RouteLine& line) {
                                switch (line.kind) {
                                  case routelist::RouteLineKind::kHeading:
                                    writeHeading(b, line.node);
                                    break;
                                  case routelist::RouteLineKind::kRoute:
                                    writeRoute(b, line);
                                    break;
                                  case routelist::RouteLineKind::kSeparator:
                                    both(b, kBodyEnd, kBodyEnd);
                                    break;
                                  case routelist::RouteLineKind::kOther:
                                    break;
                                }
                                blockDone(b.ascii);
                                blockDone(b.ansi);
                              });
  append(b.ansi, ansi::kReset);
  progress.printLine("Done");
  writeTrailer(b);
  done(b.ascii);
  done(b.ansi);
}

}  // namespace bulletins
