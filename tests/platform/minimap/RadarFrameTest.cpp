/*
 * Checks that a 3D direction flattens to a unit (x, z) heading, while a vertical one returns the
 * given fallback.
 */
#include "platform/minimap/RadarFrame.h"

#include <gtest/gtest.h>

namespace ringroad {
namespace {

TEST(RadarFrame, AFlatHeadingIgnoresClimbAndKeepsTheLastOneWhenVertical) {
  const glm::vec2 climbing = FlatHeading({0, 5, 2}, {1, 0});
  EXPECT_FLOAT_EQ(climbing.x, 0);
  EXPECT_FLOAT_EQ(climbing.y, 1);
  EXPECT_EQ(FlatHeading({0, -1, 0}, {1, 0}), glm::vec2(1, 0));
}

}  // namespace
}  // namespace ringroad
