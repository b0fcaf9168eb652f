// The date seam: only a well-formed YYYY-MM-DD stands in for the clock.
#include <cstdlib>
#include <gtest/gtest.h>

#include "hxnetapp/today.h"
#include "tests/support/test_support.h"

namespace hx {
namespace {

TEST(Today, ReadsOnlyWellFormedDates) {
  EXPECT_EQ(yearOfDateText("2026-12-20"), 2026);
  EXPECT_EQ(yearOfDateText("1993-01-31"), 1993);
  EXPECT_EQ(yearOfDateText("2026-13-01"), 0);
  EXPECT_EQ(yearOfDateText("2026-1-01"), 0);
  EXPECT_EQ(yearOfDateText("2026-01-01x"), 0);
  EXPECT_EQ(yearOfDateText(""), 0);
  EXPECT_EQ(yearOfDateText(nullptr), 0);
}

TEST(Today, EnvironmentStandsInForTheClock) {
  testsupport::setEnv("HXNETAPP_TODAY", "2031-06-15");
  EXPECT_EQ(currentYear(), 2031);
  testsupport::setEnv("HXNETAPP_TODAY", "soon");
  EXPECT_GE(currentYear(), 2024);
  testsupport::setEnv("HXNETAPP_TODAY", nullptr);
}

}  // namespace
}  // namespace hx
