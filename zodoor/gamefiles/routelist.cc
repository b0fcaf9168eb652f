// Reading ROUTES.LST line by line: headings, routes and their paths, separators.
#include "zodoor/gamefiles/routelist.h"

#include "zodoor/base/dosfile.h"
#include "zodoor/base/text.h"

namespace routelist {

namespace {

// A node number: the numeric value of the text, blanks at both ends left out (the number
// itself ends at a blank). Most pieces are a node number's digits alone, read here directly:
// numericPrefix gives the same value, but its call and its looks for blanks, a sign and what
// follows the digits cost the route bulletin a fifth more instructions in all.
double nodeNumber(std::string_view piece) {
  constexpr size_t kDigitsOfPlainNumbers = 9;
  if (!piece.empty() && piece.size() <= kDigitsOfPlainNumbers) {
    uint32_t value = 0;
    size_t i = 0;
    for (; i < piece.size() && piece[i] >= '0' && piece[i] <= '9'; ++i)
      value = value * 10 + static_cast<uint32_t>(piece[i] - '0');
    if (i == piece.size()) return value;
  }
  return text::numericPrefix(piece);
}

// Where c first stands in s from position from, or npos. The pieces of a path are short, so
// a plain walk beats a library search here.
size_t findFrom(std::string_view s, char c, size_t from) {
  for (size_t i = from; i < s.size(); ++i)
    if (s[i] == c) return i;
  return std::string_view::npos;
}

// Whether line begins with prefix, letter case counting.
bool startsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// The nodes of path into nodes (emptied first); false when the path cannot be read.
bool readRoutePath(std::string_view path, std::vector<double>& nodes) {
  nodes.clear();
  // The first node ends at the first "-"; each later step drops everything up to and including
  // the next ">", wherever it stands, and takes the text up to the next "-".
  size_t dash = findFrom(path, '-', 0);
  if (dash == std::string_view::npos) return false;
  nodes.push_back(nodeNumber(path.substr(0, dash)));
  size_t rest = 0;
  for (;;) {
    const size_t arrow = findFrom(path, '>', rest);
    // A "-" with no ">" left to drop up to: the path cannot be read.
    if (arrow == std::string_view::npos) return false;
    rest = arrow + 1;
    dash = findFrom(path, '-', rest);
    if (dash == std::string_view::npos) break;
    nodes.push_back(nodeNumber(path.substr(rest, dash - rest)));
  }
  nodes.push_back(nodeNumber(path.substr(rest)));
  return true;
}

// One line read into out, whose path keeps its room from line to line.
void readRouteLine(std::string_view line, RouteLine& out) {
  out.kind = RouteLineKind::kOther;
  out.node = 0;
  out.path.clear();
  if (line.empty()) {
    out.kind = RouteLineKind::kSeparator;
  } else if (startsWith(line, "Routing")) {
    out.kind = RouteLineKind::kHeading;
    out.node = line.size() > 22 ? nodeNumber(line.substr(22)) : 0;
  } else if (startsWith(line, "To BBS")) {
    size_t hash = line.find('#');
    size_t colon = line.find(':');
    if (hash == std::string_view::npos || colon == std::string_view::npos || colon < hash)
      return;
    if (!readRoutePath(colon + 2 <= line.size() ? line.substr(colon + 2) : std::string_view{},
                       out.path)) {
      out.path.clear();
      return;
    }
    out.kind = RouteLineKind::kRoute;
    out.node = nodeNumber(line.substr(hash + 1, colon - hash - 1));
  }
}

}  // namespace

bool routeListExists() { return dos::exists(dos::resolve(kFileName)); }

std::vector<double> parseRoutePath(std::string_view path) {
  std::vector<double> nodes;
  if (!readRoutePath(path, nodes)) nodes.clear();
  return nodes;
}

RouteLine parseRouteLine(std::string_view line) {
  RouteLine out;
  readRouteLine(line, out);
  return out;
}

void forEachRouteLine(std::string_view bytes, const std::function<void(const RouteLine&)>& handle) {
  RouteLine parsed;
  std::string_view line;
  while (dos::nextLine(bytes, line)) {
    readRouteLine(line, parsed);
    handle(parsed);
  }
}

}  // namespace routelist
