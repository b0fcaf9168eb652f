// ROUTES.LST: the league coordinator's list of routes between BBSs, by node number.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace routelist {

inline constexpr std::string_view kFileName = "ROUTES.LST";
// The longest routes 255 planets can have, every route of a league of BBSs joined in a chain
// running through every BBS between its ends, make a list of 27 MB; a file past this is no
// route list.
inline constexpr size_t kMaxFileBytes = 64 << 20;

enum class RouteLineKind {
  kHeading,    // "Routing ...": the routes of one BBS follow; node from column 23
  kRoute,      // "To BBS #d: a->b->...": one route to destination d
  kSeparator,  // an empty line
  kOther,      // anything else, including route lines that cannot be read
};

struct RouteLine {
  RouteLineKind kind = RouteLineKind::kOther;
  double node = 0;           // heading: its BBS; route: the destination
  std::vector<double> path;  // route: the nodes in travelling order, at least two
};

// Whether ROUTES.LST is in the current directory.
bool routeListExists();

// One line (without its line end) classified and read.
RouteLine parseRouteLine(std::string_view line);
// The nodes of a path "1->5->9"; empty when it does not hold at least two nodes joined by "->".
std::vector<double> parseRoutePath(std::string_view path);

// Every line of a route list's bytes, in file order.
void forEachRouteLine(std::string_view bytes, const std::function<void(const RouteLine&)>& handle);

}  // namespace routelist
