// A screen's key tables against a scripted caller: the prompt line they make and what a key does.
#include "zodoor/door/menu_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "zodoor/console/fake_caller_test.h"
#include "zodoor/console/markup.h"

namespace menus {
namespace {

using console::testing::FakeCaller;

// The screen's state: what its actions did.
struct Screen {
  std::string* done;
};

constexpr ScreenKey<Screen> kOwn[] = {{.key = 'A',
                                       .prompt = {"", "gain"},
                                       .action =
                                           [](const Screen& s) {
                                             *s.done += "a";
                                             return Next::AskAgain;
                                           }},
                                      // Not in the prompt, but a key all the same.
                                      {.key = 'R', .action = [](const Screen& s) {
                                         *s.done += "r";
                                         return Next::Redraw;
                                       }}};
constexpr ScreenKey<Screen> kShared[] = {
    {.key = 'A', .prompt = {"", "nother"}, .action = [](const Screen&) { return Next::Leave; }},
    {.key = 'x', .prompt = {"E", "it"}, .action = [](const Screen&) { return Next::Leave; }}};

TEST(ScreenKeys, PromptAndEachWayAKeyEnds) {
  EXPECT_EQ(screenPrompt<Screen>({kOwn, kShared}), "({A{)gain, ({A{)nother, E({x{)it ");
  struct Case {
    const char* key;
    Next next;
    std::string done;
  } cases[] = {
      {"a", Next::AskAgain, "a"},  // the screen's own key comes before a shared one
      {"R", Next::Redraw, "r"},   {"x", Next::Leave, ""},
      {"q", Next::AskAgain, ""},  // no key of the screen: asked again
      {"\r", Next::AskAgain, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    FakeCaller caller;
    caller.type(c.key);
    std::string done;
    EXPECT_EQ(AskScreenKey<Screen>({&done}, "Keys: ", {kOwn, kShared}), c.next);
    EXPECT_EQ(done, c.done);
    // Row 21 is cleared from column 3 and the prompt asked there.
    EXPECT_TRUE(caller.sent().starts_with("\x1b[21;3f"));
    EXPECT_NE(caller.sent().find(console::markUp("Keys: ", 15, 0, false, true).coded),
              std::string::npos);
  }
}

}  // namespace
}  // namespace menus
