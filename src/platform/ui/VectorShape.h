#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace ringroad {

// One outline of a vector shape, in reference pixels from the centre of its object's rect, y up.
struct ShapePath {
  std::vector<glm::vec2> points;
  glm::vec4 color{1.0f};
  // No width fills the points as a convex polygon; a width strokes them as an open line.
  float width = 0;
};

// A circle as a polygon of `corners` points, counter-clockwise.
std::vector<glm::vec2> CirclePoints(glm::vec2 centre, float radius, int corners);

// Shapes a widget draws in code, such as dials, arrows and map outlines, with smooth edges.
class VectorShape : public Component {
  RINGROAD_CLASS(VectorShape)

 public:
  static void Reflect(ClassBuilder<VectorShape>& reg);

  std::vector<ShapePath> paths;
};

}  // namespace ringroad
