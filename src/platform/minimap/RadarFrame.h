#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ringroad {

// The ground seen from above around a centre, turned so that `heading` points up.
struct RadarFrame {
  glm::vec3 centre{0.0f};
  glm::vec2 heading{0, 1};  // unit length, as world (x, z)

  // Where a world point lies in metres: x to the right of the heading, y ahead of the centre.
  glm::vec2 Place(const glm::vec3& world) const;
};

// A forward vector laid flat on the ground; `fallback` when it points straight up or down.
glm::vec2 FlatHeading(const glm::vec3& forward, glm::vec2 fallback);

}  // namespace ringroad
