// Centring of look-up figures: half a column goes to the even neighbour.
#include <gtest/gtest.h>

#include "zodoor/door/stats_lookup.h"

namespace {

TEST(CentredColumn, HalvesGoToTheEvenColumn) {
  struct Case {
    int centre, length, column;
  };
  const Case cases[] = {
      {66, 4, 64}, {66, 5, 64}, {66, 7, 62}, {66, 3, 64}, {16, 5, 14},
      {16, 1, 16}, {16, 3, 14}, {16, 0, 16}, {16, 27, 2}, {66, 27, 52},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stats::centredColumn(c.centre, c.length), c.column)
        << "centre " << c.centre << " length " << c.length;
  }
}

}  // namespace
