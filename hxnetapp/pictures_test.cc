// The two pictures: their size, and that they draw completely through the interpreter.
#include <gtest/gtest.h>
#include <string>

#include "hxnetapp/ansi_picture.h"
#include "hxnetapp/pictures.h"
#include "hxnetapp/screen.h"

namespace hx {
namespace {

std::string drawn;

bool keep(std::string_view bytes) {
  drawn += bytes;
  return true;
}

TEST(Pictures, AreLinesOfEightyCharacters) {
  EXPECT_EQ(titlePicture().size(), 44u);
  EXPECT_EQ(joinPicture().size(), 38u);
  for (auto picture : {titlePicture(), joinPicture()}) {
    for (std::string_view line : picture) EXPECT_EQ(line.size(), 80u);
  }
  EXPECT_TRUE(titlePicture()[0].starts_with("\x1b[2J"));
}

TEST(Pictures, DrawWithEverySequenceUnderstoodAndEndGreyOnRow22) {
  for (auto picture : {titlePicture(), joinPicture()}) {
    resetScreen(true);
    setOutputSink(keep);
    drawn.clear();
    renderAnsiPicture(picture);
    EXPECT_EQ(drawn.find("\u2190"), std::string::npos);  // an ESC drawn as text
    EXPECT_EQ(screenState().row, 22);
    EXPECT_EQ(screenState().column, 1);
    EXPECT_EQ(screenState().foreground, kLightGrey);
    EXPECT_EQ(screenState().background, kBlack);
  }
}

}  // namespace
}  // namespace hx
