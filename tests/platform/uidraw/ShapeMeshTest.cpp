/*
 * Measures the triangles that ShapeMesh appends for filled polygons and stroked lines, with no GL
 * context needed. Helpers boil a triangle list down to an area, with or without its fading rim,
 * and to the reach of the vertices of one alpha. The tests compare those numbers with areas worked
 * out by hand for edges that fade over one pixel, half of it inside the shape and half outside.
 */
#include "platform/uidraw/ShapeMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace ringroad {
namespace {

// Adds half the cross product of two sides of each triple; the absolute value makes winding
// irrelevant, and triangles that overlap count twice. With solidOnly, one corner below alpha 1
// leaves the whole triangle out.
float Area(const std::vector<UiVertex>& triangles, bool solidOnly) {
  float area = 0;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const UiVertex &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
    if (solidOnly && std::min({a.color.a, b.color.a, c.color.a}) < 1) continue;
    const glm::vec2 u = b.position - a.position, v = c.position - a.position;
    area += std::abs(u.x * v.y - u.y * v.x) / 2;
  }
  return area;
}

// Alpha is matched exactly, which suits values the mesh writes outright, such as 0. Without a
// match the result is 0.
float Farthest(const std::vector<UiVertex>& triangles, glm::vec2 from, float alpha) {
  float farthest = 0;
  for (const UiVertex& vertex : triangles) {
    if (vertex.color.a == alpha) farthest = std::max(farthest, glm::length(vertex.position - from));
  }
  return farthest;
}

const ShapeMesh kMesh{1};

TEST(ShapeMesh, AFilledPolygonIsSolidInsideAndFadesOverAPixelAcrossItsEdgeEitherWayRound) {
  // The solid part of this 10 pixel square ends half a pixel inside each side, 9 x 9 = 81, and the
  // rim half a pixel outside, 11 x 11 = 121. An outer corner is then 5.5 off the centre on both
  // axes, about 7.78 away.
  std::vector<glm::vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int winding = 0; winding < 2; ++winding) {
    std::vector<UiVertex> triangles;
    kMesh.Fill(square, {1, 0, 0, 1}, triangles);
    EXPECT_NEAR(Area(triangles, true), 9.0f * 9.0f, 1e-3f) << "solid to half a pixel inside";
    EXPECT_NEAR(Area(triangles, false), 11.0f * 11.0f, 1e-3f) << "clear half a pixel outside";
    EXPECT_NEAR(Farthest(triangles, {5, 5}, 0), std::sqrt(2.0f) * 5.5f, 1e-3f);
    EXPECT_TRUE(std::ranges::all_of(triangles, [](const UiVertex& v) {
      return v.shape.z == 0 && glm::vec3(v.color) == glm::vec3(1, 0, 0);
    }));
    std::ranges::reverse(square);
  }
}

TEST(ShapeMesh, TooFewOrLinedUpPointsFillNothing) {
  // All four calls append to this one list, so a single check at the end covers two points, three
  // in line, a one-point stroke and a zero width.
  std::vector<UiVertex> triangles;
  kMesh.Fill(std::vector<glm::vec2>{{0, 0}, {5, 5}}, glm::vec4(1), triangles);
  kMesh.Fill(std::vector<glm::vec2>{{0, 0}, {5, 5}, {10, 10}}, glm::vec4(1), triangles);
  kMesh.Stroke(std::vector<glm::vec2>{{0, 0}}, 4, glm::vec4(1), triangles);
  kMesh.Stroke(std::vector<glm::vec2>{{0, 0}, {5, 0}}, 0, glm::vec4(1), triangles);
  EXPECT_TRUE(triangles.empty());
}

struct StrokeCase {
  float width;
  float solidArea;  // of a 20 pixel line
  float alpha;      // of its core
};

TEST(ShapeMesh, AStrokeIsItsWidthAcrossWithFadingSidesAndEndsAndAThinOneIsFainter) {
  for (const StrokeCase c : {StrokeCase{4, 20 * 3, 1}, StrokeCase{0.5f, 0, 0.5f}}) {
    std::vector<UiVertex> triangles;
    kMesh.Stroke(std::vector<glm::vec2>{{0, 0}, {10, 0}, {20, 0}}, c.width, {1, 1, 1, 1},
                 triangles);
    EXPECT_NEAR(Area(triangles, true), c.solidArea, 1e-3f) << c.width;
    // Width 4 gives a core of 3 and a pixel of fade on either side, 5 in all; width 0.5 has no
    // core and is 2 across. Each end adds the core's width times one pixel, so the totals are 20 *
    // 5 + 2 * 3 = 106 and 20 * 2 = 40.
    const float across = std::max(c.width - 1, 0.0f) + 2;
    EXPECT_NEAR(Area(triangles, false), 20 * across + 2 * std::max(c.width - 1, 0.0f), 1e-3f);
    float core = 0;
    for (const UiVertex& vertex : triangles) core = std::max(core, vertex.color.a);
    EXPECT_FLOAT_EQ(core, c.alpha);
  }
}

TEST(ShapeMesh, ACornerOfAStrokeKeepsTheLinesWidth) {
  std::vector<UiVertex> triangles;
  kMesh.Stroke(std::vector<glm::vec2>{{0, 0}, {10, 0}, {10, 10}}, 3, glm::vec4(1), triangles);
  // The mitred joint's corners stand the core's half width off both lines.
  int corners = 0;
  for (const UiVertex& vertex : triangles) {
    const glm::vec2 off = vertex.position - glm::vec2(10, 0);
    // Skips fading vertices and those at the far ends, 10 pixels off. Width 3 leaves a core of 2,
    // hence the 1 expected on each axis.
    if (vertex.color.a < 1 || glm::length(off) > 5) continue;
    EXPECT_NEAR(std::abs(off.x), 1, 1e-4f);
    EXPECT_NEAR(std::abs(off.y), 1, 1e-4f);
    ++corners;
  }
  // Keeps the test from passing because the loop skipped every vertex.
  EXPECT_GT(corners, 0);
}

}  // namespace
}  // namespace ringroad
