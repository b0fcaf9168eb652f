// Tests of the spy estimate: a worked example, the diff rules and figures out of range.
#include <gtest/gtest.h>

#include "zodoor/bulletins/spy_estimate.h"

namespace {

using bulletins::SpyFigures;

config::UnitValues sampleUnits() {
  config::UnitValues u;
  u.agent = 1000;
  u.region = 100;
  u.carrier = 50;
  u.tank = 20;
  u.missileBase = 25;
  u.jet = 10;
  u.trooper = 1;
  u.commander = 50;
  return u;
}

TEST(SpyEstimateTest, WorkedExample) {
  auto e = bulletins::spyEstimate({47600, 16300, 100, 200, 50, 5000000}, sampleUnits());
  ASSERT_TRUE(e);
  EXPECT_EQ(e->trooperWorth, 47600);
  EXPECT_EQ(e->missileBaseWorth, 2500);
  EXPECT_EQ(e->jetWorth, 163000);
  EXPECT_EQ(e->tankWorth, 4000);
  EXPECT_EQ(e->regionWorth, 5000);
  EXPECT_EQ(e->commandersRequired, 952);
  EXPECT_EQ(e->commanderWorth, 47600);
  EXPECT_EQ(e->carrierWorth, 8150);
  EXPECT_EQ(e->actualNetWorth, 4777900);
  EXPECT_EQ(e->remainder, 4722150);
  EXPECT_EQ(e->diff.units, 9883);
  EXPECT_EQ(e->possibleAgents, 4778);
  EXPECT_EQ(e->defensePoints, 48600);
  EXPECT_EQ(e->maxAttackPoints, 48600 + 4 * 238895);
  // 150 left after 4722 agents; 150 / 20 = 7.5 goes to the even 8.
  EXPECT_EQ(e->reducedRemainder, 150);
  EXPECT_EQ(e->minAttackPoints, 48632);
  // 48632 + 48632 x .1412 + 1, with .9883 / 7 made .1412 first.
  EXPECT_EQ(e->recommendedAttackPoints.units, 554998384);
}

TEST(SpyEstimateTest, DiffCases) {
  config::UnitValues u;
  u.agent = 1;
  u.tank = 1;
  u.carrier = 100;
  struct Case {
    SpyFigures figures;
    int64_t diffUnits;
  } cases[] = {
      // remainder 1 of an actual net worth of 3
      {{0, 2, 0, 0, 0, 3}, 3333},
      // no net worth at all
      {{0, 0, 0, 0, 0, 0}, 99990000},
      // a negative actual net worth
      {{0, 5, 0, 0, 0, -10}, 99990000},
      {{0, 0, 0, 0, 0, 7}, 10000},
      // 1 / 20000 as a double lies just above .00005, so it goes up rather than to even
      {{0, 19999, 0, 0, 0, 20000}, 1},
  };
  for (const Case& c : cases) {
    auto e = bulletins::spyEstimate(c.figures, u);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->diff.units, c.diffUnits) << c.figures.netWorth;
  }
}

TEST(SpyEstimateTest, HalvesGoToEven) {
  config::UnitValues u;
  u.agent = 1;
  u.tank = 1;
  u.trooper = 0.5;
  // 25 troopers at .5 are 12.5, made 12; 75 troopers / 50 is 1.5, made 2.
  auto a = bulletins::spyEstimate({25, 0, 0, 0, 0, 100}, u);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->trooperWorth, 12);
  auto b = bulletins::spyEstimate({75, 0, 0, 0, 0, 100}, u);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->commandersRequired, 2);
  EXPECT_EQ(b->trooperWorth, 38);  // 37.5
}

TEST(SpyEstimateTest, OutOfRange) {
  config::UnitValues plain;  // only the divisors set
  plain.agent = 1;
  plain.tank = 1;
  config::UnitValues regions = plain;
  regions.region = 10;
  config::UnitValues zeroAgent = sampleUnits();
  zeroAgent.agent = 0;
  config::UnitValues zeroTank = sampleUnits();
  zeroTank.tank = 0;
  struct Case {
    const char* what;
    SpyFigures figures;
    config::UnitValues units;
  } cases[] = {
      {"defense points", {2000000000, 0, 200000000, 0, 0, 0}, plain},
      {"four times actual / tank", {0, 0, 0, 0, 0, 2000000000}, plain},
      {"jet worth", {0, 2147483647, 0, 0, 0, 0}, sampleUnits()},
      {"W less the worths", {0, 0, 0, 0, 1, -2147483647}, regions},
      {"agent value 0", {100, 0, 0, 0, 0, 1000}, zeroAgent},
      {"tank value 0", {100, 0, 0, 0, 0, 1000}, zeroTank},
  };
  for (const Case& c : cases) EXPECT_FALSE(bulletins::spyEstimate(c.figures, c.units)) << c.what;
}

}  // namespace
