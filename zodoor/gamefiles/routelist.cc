// Reading ROUTES.LST line by line: headings, routes and their paths, separators.
#include "zodoor/gamefiles/routelist.h"

#include <optional>
#include <string>

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

namespace routelist {

namespace {

// A node number: the numeric value of the text with blanks removed at both ends.
double nodeNumber(std::string_view piece) { return text::numericPrefix(text::trim(piece)); }

// Whether line begins with prefix, letter case counting.
bool startsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool routeListExists() { return dos::exists(dos::resolve(kFileName)); }

std::vector<double> parseRoutePath(std::string_view path) {
  // The first node ends at the first "-"; each later step drops everything up to and including
  // the next ">", wherever it stands, and takes the text up to the next "-".
  size_t dash = path.find('-');
  if (dash == std::string_view::npos) return {};
  std::vector<double> nodes{nodeNumber(path.substr(0, dash))};
  std::string_view rest = path;
  for (;;) {
    size_t arrow = rest.find('>');
    // A "-" with no ">" left to drop up to: the path cannot be read.
    if (arrow == std::string_view::npos) return {};
    rest = rest.substr(arrow + 1);
    dash = rest.find('-');
    if (dash == std::string_view::npos) break;
    nodes.push_back(nodeNumber(rest.substr(0, dash)));
  }
  nodes.push_back(nodeNumber(rest));
  return nodes;
}

RouteLine parseRouteLine(std::string_view line) {
  RouteLine out;
  if (line.empty()) {
    out.kind = RouteLineKind::kSeparator;
  } else if (startsWith(line, "Routing")) {
    out.kind = RouteLineKind::kHeading;
    out.node = line.size() > 22 ? nodeNumber(line.substr(22)) : 0;
  } else if (startsWith(line, "To BBS")) {
    size_t hash = line.find('#');
    size_t colon = line.find(':');
    if (hash == std::string_view::npos || colon == std::string_view::npos || colon < hash)
      return out;
    std::vector<double> path =
        parseRoutePath(colon + 2 <= line.size() ? line.substr(colon + 2) : std::string_view{});
    if (path.empty()) return out;
    out.kind = RouteLineKind::kRoute;
    out.node = nodeNumber(line.substr(hash + 1, colon - hash - 1));
    out.path = std::move(path);
  }
  return out;
}

void forEachRouteLine(std::string_view bytes, const std::function<void(const RouteLine&)>& handle) {
  for (std::string_view line : dos::lineViews(bytes)) handle(parseRouteLine(line));
}

std::vector<RouteLine> readRouteList() {
  std::vector<RouteLine> lines;
  std::optional<std::string> bytes = dos::readFile(kFileName);
  if (!bytes) return lines;
  forEachRouteLine(*bytes, [&](const RouteLine& line) { lines.push_back(line); });
  return lines;
}

}  // namespace routelist
