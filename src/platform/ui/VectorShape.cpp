#include "platform/ui/VectorShape.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace ringroad {

std::vector<glm::vec2> CirclePoints(glm::vec2 centre, float radius, int corners) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(corners);
    points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  return points;
}

// The paths are made by the widget that owns them each frame; a scene only places the shape.
void VectorShape::Reflect(ClassBuilder<VectorShape>&) {}

}  // namespace ringroad
