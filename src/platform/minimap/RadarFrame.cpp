#include "platform/minimap/RadarFrame.h"

#include <glm/geometric.hpp>

namespace ringroad {

glm::vec2 RadarFrame::Place(const glm::vec3& world) const {
  const glm::vec2 offset{world.x - centre.x, world.z - centre.z};
  // Right of a heading (x, z) on the ground is (z, -x), as a transform's right() is of forward().
  const glm::vec2 right{heading.y, -heading.x};
  return {glm::dot(offset, right), glm::dot(offset, heading)};
}

glm::vec2 FlatHeading(const glm::vec3& forward, glm::vec2 fallback) {
  const glm::vec2 flat{forward.x, forward.z};
  const float length = glm::length(flat);
  return length > 1e-4f ? flat / length : fallback;
}

}  // namespace ringroad
