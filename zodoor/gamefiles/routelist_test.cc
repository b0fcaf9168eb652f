// Tests of the route list: line kinds, destination numbers and path parsing.
#include "zodoor/gamefiles/routelist.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/scratch_test.h"
#include "zodoor/base/dosfile.h"

namespace {

using routelist::RouteLineKind;

TEST(RouteListTest, LineKinds) {
  struct Case {
    std::string line;
    RouteLineKind kind;
    double node;
    std::vector<double> path;
  } cases[] = {
      {"Routing table of BBS #3", RouteLineKind::kHeading, 3, {}},
      {"Routing for BBS      : 12 ", RouteLineKind::kHeading, 12, {}},
      // Shorter than 23 characters: no number text.
      {"Routing for BBS #4", RouteLineKind::kHeading, 0, {}},
      {"To BBS #2: 1->2", RouteLineKind::kRoute, 2, {1, 2}},
      {"To BBS # 7 : 1 -> 3 ->  7", RouteLineKind::kRoute, 7, {1, 3, 7}},
      {"", RouteLineKind::kSeparator, 0, {}},
      {" ", RouteLineKind::kOther, 0, {}},
      {"to bbs #2: 1->2", RouteLineKind::kOther, 0, {}},
      {"routing table of BBS #3", RouteLineKind::kOther, 0, {}},
      // Route lines that cannot be read are passed over.
      {"To BBS 2: 1->2", RouteLineKind::kOther, 0, {}},
      {"To BBS #2 1->2", RouteLineKind::kOther, 0, {}},
      {"To BBS: #2 1->2", RouteLineKind::kOther, 0, {}},
      {"To BBS #2: 2", RouteLineKind::kOther, 0, {}},
      {"To BBS #2:", RouteLineKind::kOther, 0, {}},
  };
  for (const Case& c : cases) {
    routelist::RouteLine got = routelist::parseRouteLine(c.line);
    EXPECT_EQ(got.kind, c.kind) << c.line;
    EXPECT_EQ(got.node, c.node) << c.line;
    EXPECT_EQ(got.path, c.path) << c.line;
  }
}

TEST(RouteListTest, Paths) {
  struct Case {
    std::string path;
    std::vector<double> nodes;
  } cases[] = {
      {"1->2", {1, 2}},
      {" 1 ->  2 -> 3 ", {1, 2, 3}},
      {"10->200->3000->4->5->6", {10, 200, 3000, 4, 5, 6}},
      {"1->x->3", {1, 0, 3}},
      {"5", {}},
      {"1-2", {}},
      {"1->2-3", {}},
      // A ">" before the next "-" is still the one dropped up to.
      {"1->2>3->4", {1, 2, 3, 4}},
      {"1>2->3", {1, 2, 3}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(routelist::parseRoutePath(c.path), c.nodes) << c.path;
}

TEST(RouteListTest, LinesInFileOrder) {
  std::vector<RouteLineKind> kinds;
  routelist::forEachRouteLine(
      "Routing for BBS #1   : 1\r\nTo BBS #2: 1->2\r\n\r\nnoise\nTo BBS #3: 1->3",
      [&](const routelist::RouteLine& l) { kinds.push_back(l.kind); });
  EXPECT_EQ(kinds, (std::vector<RouteLineKind>{RouteLineKind::kHeading, RouteLineKind::kRoute,
                                               RouteLineKind::kSeparator, RouteLineKind::kOther,
                                               RouteLineKind::kRoute}));
}

// The largest route list a league writes: 255 BBSs joined in a chain, so that every route runs
// along it through every BBS in between (27 MB). The route bulletin reads it whole, within the
// list's limit.
using RouteListFile = testsupport::ScratchDirTest;
TEST_F(RouteListFile, TheLongestRoutesOf255PlanetsAreReadWhole) {
  std::string number[256];
  for (int n = 1; n <= 255; ++n) number[n] = std::to_string(n);
  std::string text = "ZOR Inter-BBS Routing Table\r\n";
  text.reserve(27 << 20);
  for (int from = 1; from <= 255; ++from) {
    text += "Routing Table For BBS ";
    text += number[from];
    text += "\r\n";
    for (int to = 1; to <= 255; ++to) {
      if (to == from) continue;
      text += "To BBS #";
      text += number[to];
      text += ": ";
      text += number[from];
      for (int node = from; node != to;) {
        node += to > from ? 1 : -1;
        text += "->";
        text += number[node];
      }
      text += "\r\n";
    }
    text += "\r\n";
  }
  const std::string path = dir_ + "/" + std::string(routelist::kFileName);
  std::ofstream(path, std::ios::binary) << text;
  const std::optional<std::string> read = dos::readFile(path, routelist::kMaxFileBytes);
  ASSERT_TRUE(read.has_value()) << text.size() << " bytes";
  EXPECT_EQ(read->size(), text.size());
}

}  // namespace
