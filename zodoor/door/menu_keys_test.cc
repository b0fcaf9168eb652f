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
  const std::string prompt = console::markUp("Keys: ", 15, 0, false, true).coded;
  struct Case {
    const char* keys;       // typed at once
    const char* keysLater;  // typed a second later, after the door has waited
    Next next;
    std::string done;
    int prompts;
  } cases[] = {
      {"a", "", Next::AskAgain, "a", 1},  // the screen's own key comes before a shared one
      {"R", "", Next::Redraw, "r", 1},
      {"x", "", Next::Leave, "", 1},
      // A key of no table asks again, drawing the prompt again once the caller stops typing.
      {"q", "x", Next::Leave, "", 2},
      {"\rqz", "r", Next::Redraw, "r", 2},
      // Keys typed ahead are read without the prompt: a burst of meaningless ones draws nothing.
      {"qqqqa", "", Next::AskAgain, "a", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    FakeCaller caller;
    caller.type(c.keys);
    caller.type(c.keysLater, 1000);
    std::string done;
    EXPECT_EQ(AskScreenKey<Screen>({&done}, {.row21 = "Keys: "}, {kOwn, kShared}), c.next);
    EXPECT_EQ(done, c.done);
    // Row 21 is cleared from column 3 and the prompt asked there.
    const std::string sent = caller.sent();
    EXPECT_TRUE(sent.starts_with("\x1b[21;3f"));
    int prompts = 0;
    for (size_t at = sent.find(prompt); at != std::string::npos; at = sent.find(prompt, at + 1))
      ++prompts;
    EXPECT_EQ(prompts, c.prompts);
  }
}

}  // namespace
}  // namespace menus
