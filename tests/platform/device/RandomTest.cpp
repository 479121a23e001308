/*
 * Seeds the shared static generator and checks the draws it then gives: that they repeat for a
 * seed, stay in the half-open range from min to max, and fall back to min when that range is
 * empty. Reseeding in the helper keeps each test independent of draws made earlier.
 */
#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace ringroad {
namespace {

std::vector<int> Draws(std::uint32_t seed, int count, int min, int max) {
  Random::Seed(seed);
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Range(min, max));
  return draws;
}

TEST(RandomTest, ASeedReplaysTheSameDraws) {
  EXPECT_EQ(Draws(42, 200, 0, 1000), Draws(42, 200, 0, 1000));
  EXPECT_NE(Draws(42, 200, 0, 1000), Draws(43, 200, 0, 1000));
}

TEST(RandomTest, DrawsStayInsideTheirRange) {
  struct RangeCase {
    int min;
    int max;  // exclusive
  };
  // INT_MIN to INT_MAX is wider than an int can hold, so it catches a span worked out in int
  // arithmetic.
  const RangeCase cases[] = {
      {0, 2}, {-5, 5}, {3, 7}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 3}};
  for (const RangeCase& c : cases) {
    for (int draw : Draws(7, 500, c.min, c.max)) {
      ASSERT_GE(draw, c.min) << "[" << c.min << ", " << c.max << ")";
      ASSERT_LT(draw, c.max) << "[" << c.min << ", " << c.max << ")";
    }
  }
}

TEST(RandomTest, EveryValueOfASmallRangeComesUp) {
  // Five values can come up, from -2 to 2. The fixed seed makes the outcome the same on each run.
  const std::vector<int> draws = Draws(1, 400, -2, 3);
  EXPECT_EQ(std::set<int>(draws.begin(), draws.end()), (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, AnEmptyOrSingleRangeGivesItsMinimum) {
  struct EmptyCase {
    int min;
    int max;
  };
  const EmptyCase cases[] = {
      {4, 5}, {4, 4}, {4, -4}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}};
  for (const EmptyCase& c : cases) {
    EXPECT_EQ(Random::Range(c.min, c.max), c.min) << "[" << c.min << ", " << c.max << ")";
  }
}

}  // namespace
}  // namespace ringroad
