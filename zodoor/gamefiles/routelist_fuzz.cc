// Fuzz target: a route list of any contents, line by line, and paths on their own.
#include "tools/fuzz_input.h"
#include "zodoor/gamefiles/routelist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in{data, size};
  std::string_view path = in.piece();
  auto nodes = routelist::parseRoutePath(path);
  fuzz::require(nodes.empty() || nodes.size() >= 2, "a path has two nodes or none");
  // The door reads no route list past its limit, so none reaches the reader.
  if (in.rest().size() > routelist::kMaxFileBytes) return 0;
  routelist::forEachRouteLine(in.rest(), [](const routelist::RouteLine& line) {
    if (line.kind == routelist::RouteLineKind::kRoute) fuzz::require(line.path.size() >= 2, "route path");
  });
  return 0;
}
