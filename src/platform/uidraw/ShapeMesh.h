#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/uidraw/QuadBatch.h"

namespace ringroad {

// Triangles for vector shapes in window pixels. Their edges fade to clear across `feather`
// pixels centred on the true outline, which is what makes them smooth without multisampling.
struct ShapeMesh {
  float feather = 1;

  // A convex polygon, wound either way; fewer than three points, or none apart, draw nothing.
  void Fill(std::span<const glm::vec2> points, glm::vec4 color, std::vector<UiVertex>& out) const;
  // An open line `width` pixels wide through the points; lines thinner than the feather fade.
  void Stroke(std::span<const glm::vec2> points, float width, glm::vec4 color,
              std::vector<UiVertex>& out) const;
};

}  // namespace ringroad
