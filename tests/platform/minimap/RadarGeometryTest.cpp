/*
 * Checks the plane geometry behind the radar's drawing: building a convex hull, clipping a polygon
 * to a disc about the origin, and shaping the heading arrow. Results are judged mostly by signed
 * area, so one number shows both the size of a polygon and its winding.
 */
#include "platform/minimap/RadarGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>

#include "support/CaseName.h"

namespace ringroad {
namespace {

// The shoelace sum is positive for counter-clockwise corners and negative for clockwise ones; an
// empty polygon gives 0.
float TwiceArea(const std::vector<glm::vec2>& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice;
}

TEST(RadarGeometry, AHullKeepsTheOuterCornersCounterClockwise) {
  const std::vector<glm::vec2> hull =
      ConvexHull({{0, 0}, {4, 0}, {2, 1}, {4, 3}, {0, 3}, {2, 2}, {4, 0}});
  EXPECT_EQ(hull.size(), 4u) << "inner and repeated points are dropped";
  // The outer corners form a rectangle of 4 by 3, hence an area of 12.
  EXPECT_FLOAT_EQ(TwiceArea(hull), 2 * 12);
}

struct ClipCase {
  const char* name;
  std::vector<glm::vec2> polygon;
  float expectedArea;  // 0: none left
};

class ClipToDiscTest : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipToDiscTest, KeepsOnlyWhatLiesInsideTheDisc) {
  std::vector<glm::vec2> clipped = GetParam().polygon;
  ClipToDisc(clipped, 10);
  // The area is compared without its sign, and winding is checked separately below. The wide
  // tolerance leaves room for a disc approximated by straight edges: the strip keeps about 20 by
  // 2, a little under 40.
  EXPECT_NEAR(std::abs(TwiceArea(clipped)) / 2, GetParam().expectedArea, 2.0f);
  EXPECT_TRUE(std::ranges::all_of(clipped, [](glm::vec2 p) { return glm::length(p) <= 10.001f; }));
  if (!clipped.empty()) EXPECT_GT(TwiceArea(clipped), 0) << "counter-clockwise";
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClipToDiscTest,
    ::testing::Values(ClipCase{"Inside", {{1, 1}, {3, 1}, {3, 3}, {1, 3}}, 4},
                      ClipCase{"Clockwise", {{1, 3}, {3, 3}, {3, 1}, {1, 1}}, 4},
                      // A strip across the whole disc keeps the disc's width of it.
                      ClipCase{"Across", {{-20, -1}, {20, -1}, {20, 1}, {-20, 1}}, 39.9f},
                      ClipCase{"Outside", {{11, 11}, {15, 11}, {15, 15}, {11, 15}}, 0}),
    CaseName());

TEST(RadarGeometry, TheArrowPointsUpFromTheCentre) {
  const std::vector<glm::vec2> arrow = HeadingArrow(12);
  const glm::vec2 tip = *std::ranges::max_element(arrow, {}, &glm::vec2::y);
  EXPECT_EQ(tip.x, 0);
  EXPECT_GT(tip.y, 0);
  glm::vec2 centre{0.0f};
  // The mean of the corners must be the origin, so that the arrow does not wander off centre when
  // turned.
  for (const glm::vec2 corner : arrow) centre += corner / static_cast<float>(arrow.size());
  EXPECT_NEAR(glm::length(centre), 0, 1e-5f) << "turning about the car";
  EXPECT_NEAR(tip.y - std::ranges::min(arrow, {}, &glm::vec2::y).y, 12, 1e-5f);
}

}  // namespace
}  // namespace ringroad
