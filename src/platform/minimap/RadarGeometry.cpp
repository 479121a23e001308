#include "platform/minimap/RadarGeometry.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/VectorShape.h"

namespace ringroad {
namespace {

// Enough sides that the clipped edge and the round plate part by under a fifth of a pixel.
constexpr int kDiscCorners = 64;

float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// One Sutherland-Hodgman step: what of `polygon` lies left of the edge from a to b.
std::vector<glm::vec2> KeepLeftOf(const std::vector<glm::vec2>& polygon, glm::vec2 a, glm::vec2 b) {
  std::vector<glm::vec2> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const float sp = Cross(a, b, p), sq = Cross(a, b, q);
    if (sp >= 0) kept.push_back(p);
    if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
  }
  return kept;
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

std::vector<glm::vec2> ClipToDisc(std::span<const glm::vec2> polygon, float radius) {
  std::vector<glm::vec2> clipped(polygon.begin(), polygon.end());
  if (clipped.size() < 3 || !(radius > 0)) return {};
  // Counter-clockwise, so that the disc's inside is left of each of its edges.
  float twiceArea = 0;
  for (std::size_t i = 0; i < clipped.size(); ++i) {
    const glm::vec2 a = clipped[i], b = clipped[(i + 1) % clipped.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  if (twiceArea < 0) std::ranges::reverse(clipped);
  const bool inside = std::ranges::all_of(
      clipped, [&](glm::vec2 p) { return p.x * p.x + p.y * p.y <= radius * radius; });
  if (inside) return clipped;
  static CircleCorners discCorners(kDiscCorners);
  const std::vector<glm::vec2>& disc = discCorners.Of(radius);
  for (std::size_t i = 0; i < disc.size() && !clipped.empty(); ++i) {
    const glm::vec2 a = disc[i], b = disc[(i + 1) % disc.size()];
    // Most of the disc's edges have the whole polygon inside them and would cut nothing off.
    if (std::ranges::all_of(clipped, [&](glm::vec2 p) { return Cross(a, b, p) >= 0; })) continue;
    clipped = KeepLeftOf(clipped, a, b);
  }
  return clipped.size() >= 3 ? clipped : std::vector<glm::vec2>();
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
