#pragma once

#include <glm/vec2.hpp>

namespace ringroad {

// An axis-aligned rectangle, y up, from its bottom-left corner.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};

  glm::vec2 max() const { return min + size; }
  // The bottom and left edges belong to the rectangle, the top and right ones to its neighbours.
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x &&
           point.y < min.y + size.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace ringroad
