// The top-list menus' boxes and prompts byte for byte, against a scripted caller.
#include "zodoor/door/screen_standings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/markup.h"

namespace screens {
namespace {

using console::testing::FakeCaller;
using console::testing::VisitEnded;

std::string coded(const std::string& text, int fg, int bg) {
  return console::markUp(text, fg, bg, false, true).coded;
}

TEST(TopListMenus, BoxRowsAndPrompt) {
  struct Case {
    void (*menu)(void (*menuBox)());
    std::vector<std::string> rows;
    std::string prompt;
  } cases[] = {
      {PlanetTopListMenu,
       {" }R}egions              ", " }S}cores               ", " }N}et Worth            ",
        " R}e}gions Per Player   ", " S}c}ores Per Player    ", " Net }W}orth Per Player "},
       "({R{)egions, ({S{)cores, ({N{)et Worth, R({e{)gions/Pl., S({c{)ores/Pl., "
       "Net({W{)orth/Pl."},
      {PlayerTopListMenu,
       {" }R}egions              ", " }S}cores               ", " }N}et Worth            ",
        " S}c}ores Per Region    ", " Net }W}orth Per Region "},
       "({R{)egions, ({S{)cores, ({N{)et Worth, S({c{)ores Per Region, "
       "Net({W{)orth Per Region"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    FakeCaller caller;
    caller.type("x");  // no key of the menu: it asks again, and the caller hangs up
    EXPECT_THROW(c.menu([] {}), VisitEnded);
    const std::string sent = caller.sent();
    for (const std::string& row : c.rows)
      EXPECT_NE(sent.find(coded(row, 0, 3)), std::string::npos) << row;
    EXPECT_NE(sent.find(coded(c.prompt, 15, 0)), std::string::npos);
  }
}

}  // namespace
}  // namespace screens
