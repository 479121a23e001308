#include "platform/minimap/RadarGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/VectorShape.h"

namespace ringroad {
namespace {

// Enough sides that the clipped edge and the round plate part by under a fifth of a pixel.
constexpr int kDiscCorners = 64;

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// One Sutherland-Hodgman step: what of `polygon` lies left of the edge from a to b, into `kept`.
void KeepLeftOf(const std::vector<glm::vec2>& polygon, glm::vec2 a, glm::vec2 b,
                std::vector<glm::vec2>& kept) {
  kept.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const float sp = Cross(a, b, p), sq = Cross(a, b, q);
    if (sp >= 0) kept.push_back(p);
    if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
  }
}

// The points of `polygon` that an edge of the disc might cut off. The disc's edges come no nearer
// its centre than the cosine of half a corner's angle times the radius, so points well within
// that, with room to spare for rounding, are left of every edge.
void NearTheRim(const std::vector<glm::vec2>& polygon, float radius, std::vector<glm::vec2>& near) {
  static const float surelyInside = std::cos(std::numbers::pi_v<float> / kDiscCorners) - 1e-3f;
  const float surely = surelyInside * radius;
  near.clear();
  for (const glm::vec2 p : polygon) {
    if (p.x * p.x + p.y * p.y > surely * surely) near.push_back(p);
  }
}

}  // namespace

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
  std::ranges::sort(
      points, [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 3) return points;
  // Andrew's monotone chain: the lower side left to right, then the upper side back.
  std::vector<glm::vec2> hull(2 * points.size());
  std::size_t k = 0;
  for (const glm::vec2 p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

void ClipToDisc(std::vector<glm::vec2>& polygon, float radius) {
  if (polygon.size() < 3 || !(radius > 0)) {
    polygon.clear();
    return;
  }
  // Counter-clockwise, so that the disc's inside is left of each of its edges.
  float twiceArea = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  if (twiceArea < 0) std::ranges::reverse(polygon);
  const bool inside = std::ranges::all_of(
      polygon, [&](glm::vec2 p) { return p.x * p.x + p.y * p.y <= radius * radius; });
  if (inside) return;
  static CircleCorners discCorners(kDiscCorners);
  // The radar clips every frame, so the working space is kept rather than made each time.
  thread_local std::vector<glm::vec2> kept, near;
  const std::vector<glm::vec2>& disc = discCorners.Of(radius);
  NearTheRim(polygon, radius, near);
  for (std::size_t i = 0; i < disc.size() && !near.empty(); ++i) {
    const glm::vec2 a = disc[i], b = disc[(i + 1) % disc.size()];
    // Most of the disc's edges have the whole polygon inside them and would cut nothing off.
    if (std::ranges::all_of(near, [&](glm::vec2 p) { return Cross(a, b, p) >= 0; })) continue;
    KeepLeftOf(polygon, a, b, kept);
    std::swap(polygon, kept);
    NearTheRim(polygon, radius, near);
  }
  if (polygon.size() < 3) polygon.clear();
}

const std::vector<glm::vec2>& CircleCorners::Of(float radius) {
  if (radius != radius_) {
    points_ = CirclePoints({0, 0}, radius, corners_);
    radius_ = radius;
  }
  return points_;
}

std::vector<glm::vec2> HeadingArrow(float length) {
  // A little narrower than long, with its centre of area on the car.
  return {{0, 2 * length / 3}, {-0.4f * length, -length / 3}, {0.4f * length, -length / 3}};
}

}  // namespace ringroad
