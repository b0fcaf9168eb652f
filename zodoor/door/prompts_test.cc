// The door's prompt forms against a scripted caller: what each returns, a time-out included.
#include "zodoor/door/prompts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "zodoor/console/fake_caller_test.h"

namespace prompts {
namespace {

using console::testing::FakeCaller;

TEST(Prompts, EachFormsItsAnswer) {
  struct Case {
    const char* what;
    const char* keys;
    int64_t atMs;
    std::function<std::string()> ask;
    std::string answer;
  } cases[] = {
      {"a menu key is folded", "v", 0, [] { return menuKey("Choice: ", 21, 3); }, "V"},
      {"a blank key folds to nothing", " ", 0, [] { return menuKey("Choice: ", 21, 3); }, ""},
      {"a key as typed keeps its blank", " ", 0,
       [] { return keyAsTyped("Choice: ", 21, 3, console::Colour::White); }, " "},
      {"a typed line keeps blanks and case", " ab \r", 0, [] { return typed(30, "Name: ", 21, 3); },
       " ab "},
      // Keys keep the caller active, so only the prompt's own time-out ends it.
      {"a typed line left without Enter times out", "ab", 1000,
       [] { return typed(30, "Name: ", 21, 3); }, std::string(kTimedOutAnswer)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeCaller caller;
    caller.type(c.keys, c.atMs);
    EXPECT_EQ(c.ask(), c.answer);
  }
}

}  // namespace
}  // namespace prompts
