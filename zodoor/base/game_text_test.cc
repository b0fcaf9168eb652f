// The two rules for showing the control bytes of names from the game's files.
#include <gtest/gtest.h>

#include "zodoor/base/game_text.h"

namespace {

TEST(GameTextTest, ControlBytesAreMarkedAndNulFollowsItsRule) {
  struct Case {
    std::string in, nulAsQuestionMark, nulAsBlank;
  } cases[] = {
      {"Zor Prime", "Zor Prime", "Zor Prime"},
      {std::string("Ann\0\0", 5), "Ann??", "Ann  "},
      {"\x1b[2J\x01\x1f\x7f", "?[2J???", "?[2J???"},
      // The CP437 letters and graphics above 127 are names too.
      {"\x80\xb0\xff ", "\x80\xb0\xff ", "\x80\xb0\xff "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gametext::shownNulAsQuestionMark(c.in), c.nulAsQuestionMark) << c.in;
    EXPECT_EQ(gametext::shownNulAsBlank(c.in), c.nulAsBlank) << c.in;
  }
}

}  // namespace
