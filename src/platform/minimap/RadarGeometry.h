#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

namespace ringroad {

// The smallest convex polygon around the points, counter-clockwise; fewer than three points
// that are not all in a line give what they span.
std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points);

// Cuts a convex polygon down to its part inside the disc of `radius` round the origin, so nothing
// drawn on the radar spills past its edge; empty when none is inside.
void ClipToDisc(std::vector<glm::vec2>& polygon, float radius);

// The corners CirclePoints gives round the origin for the radius last asked for: the radar draws
// the same circles every frame, and working out their sines and cosines was much of its time.
class CircleCorners {
 public:
  explicit CircleCorners(int corners) : corners_(corners) {}
  const std::vector<glm::vec2>& Of(float radius);

 private:
  int corners_;
  float radius_ = std::numeric_limits<float>::quiet_NaN();
  std::vector<glm::vec2> points_;
};

// The player's marker: a triangle `length` long pointing up, its centre at the origin.
std::vector<glm::vec2> HeadingArrow(float length);

}  // namespace ringroad
