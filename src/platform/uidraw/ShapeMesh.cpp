/*
 * Turns polygons and lines into plain triangles whose alpha falls to zero across the edge. Both
 * shapes work alike: each point is pushed sideways along the mitre of its two neighbouring edges,
 * giving a solid contour and a clear one, and the strip between them does the fading. Results are
 * appended to the caller's list, with no texture coordinates or rounded shape set on the vertices.
 */
#include "platform/uidraw/ShapeMesh.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace ringroad {
namespace {

// A sharp corner's mitre would spike far past the shape; beyond this it is cut short.
constexpr float kMostMitre = 4;

// Turns the vector a quarter clockwise with y up: (1, 0) becomes (0, -1). That side is the outside
// of a counter-clockwise polygon.
glm::vec2 Perpendicular(glm::vec2 v) {
  return {v.y, -v.x};
}

// A vector too short to have a direction gives zero instead of a division by nearly zero.
glm::vec2 Unit(glm::vec2 v) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : glm::vec2(0.0f);
}

// The offset direction at a joint of two edges with these unit normals, long enough that both
// edges move out by one.
glm::vec2 Mitre(glm::vec2 before, glm::vec2 after) {
  const glm::vec2 middle = Unit(before + after);
  // The edges double straight back, so there is no direction between them.
  if (middle == glm::vec2(0.0f)) return before;
  // Normals (1, 0) and (0, 1) have the middle (0.71, 0.71); dividing by its share along one
  // normal, 0.71, gives (1, 1). The floor of 1/4 holds the length to 4.
  return middle / std::max(glm::dot(middle, before), 1 / kMostMitre);
}

// Shoelace sum, positive for counter-clockwise points; the modulo closes the outline from the last
// point to the first.
float SignedArea(std::span<const glm::vec2> points) {
  float twice = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

}  // namespace

void ShapeMesh::Fill(std::span<const glm::vec2> points, glm::vec4 color,
                     std::vector<UiVertex>& out) const {
  const std::size_t n = points.size();
  if (n < 3) return;
  const float area = SignedArea(points);
  // Written as a negation so that a NaN area is turned away too.
  if (!(std::abs(area) > 1e-6f)) return;
  // Outward for counter-clockwise points; flipped for clockwise ones.
  const float outward = area > 0 ? 1.0f : -1.0f;
  const auto normal = [&](std::size_t from) {
    return outward * Unit(Perpendicular(points[(from + 1) % n] - points[from]));
  };
  // Keeps the colour and drops only the alpha, so the fade does not drift towards black.
  const glm::vec4 clear(glm::vec3(color), 0.0f);
  std::vector<UiVertex> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec2 offset = Mitre(normal((i + n - 1) % n), normal(i)) * (feather / 2);
    inner[i] = UiVertex{.position = points[i] - offset, .color = color};
    outer[i] = UiVertex{.position = points[i] + offset, .color = clear};
  }
  // A fan from the first point covers the inside only because the polygon is convex.
  for (std::size_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {inner[0], inner[i], inner[i + 1]});
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    out.insert(out.end(), {inner[i], inner[j], outer[j], inner[i], outer[j], outer[i]});
  }
}

void ShapeMesh::Stroke(std::span<const glm::vec2> points, float width, glm::vec4 color,
                       std::vector<UiVertex>& out) const {
  const std::size_t n = points.size();
  if (n < 2 || !(width > 0)) return;
  // A line thinner than the feather keeps no solid core and shows fainter instead.
  const float core = std::max(width - feather, 0.0f) / 2;
  // Width 3 with feather 1 gives a core of 1 and a rim of 2 on each side, so the alpha is half at
  // 1.5, the true edge.
  const float rim = core + feather;
  color.a *= std::min(1.0f, width / feather);
  const glm::vec4 clear(glm::vec3(color), 0.0f);
  const auto along = [&](std::size_t from) { return Unit(points[from + 1] - points[from]); };

  struct Section {
    UiVertex outerLeft, left, right, outerRight;
  };
  std::vector<Section> sections(n);
  for (std::size_t i = 0; i < n; ++i) {
    // An end point has a single edge and uses it for both sides, which cuts the line square there.
    const glm::vec2 before = Perpendicular(along(i == 0 ? 0 : i - 1));
    const glm::vec2 after = Perpendicular(along(i + 1 == n ? n - 2 : i));
    const glm::vec2 side = Mitre(before, after);
    const glm::vec2 p = points[i];
    sections[i] = {UiVertex{.position = p - side * rim, .color = clear},
                   UiVertex{.position = p - side * core, .color = color},
                   UiVertex{.position = p + side * core, .color = color},
                   UiVertex{.position = p + side * rim, .color = clear}};
  }
  const auto band = [&](const UiVertex& a, const UiVertex& b, const UiVertex& c,
                        const UiVertex& d) {
    out.insert(out.end(), {a, b, c, a, c, d});
  };
  // Neighbouring segments share the section at their joint, so no gap opens between them.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Section &s = sections[i], &t = sections[i + 1];
    band(s.outerLeft, t.outerLeft, t.left, s.left);
    band(s.left, t.left, t.right, s.right);
    band(s.right, t.right, t.outerRight, s.outerRight);
  }
  // The ends fade out too, past the last point along the line.
  const auto cap = [&](const Section& end, glm::vec2 outwards) {
    const glm::vec2 step = outwards * feather;
    UiVertex farLeft = end.left, farRight = end.right;
    farLeft.position += step;
    farRight.position += step;
    farLeft.color = farRight.color = clear;
    band(end.left, farLeft, farRight, end.right);
  };
  cap(sections.front(), -along(0));
  cap(sections.back(), along(n - 2));
}

}  // namespace ringroad
