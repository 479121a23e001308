#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Ref.h"

namespace ringroad {

class GameObject;

// What stands still and stops a car, seen from above: convex outlines in world (x, z), one for
// each solid box and for each connected raised flat top of a solid mesh (a wall or a block).
// Floors and ramps are driven over, so they are left out, and so is whatever a body moves.
std::vector<std::vector<glm::vec2>> SurveyObstacles();

// A pickup the radar marks: coins and rings gold, big rings pink, health red.
struct RadarPickup {
  Ref<GameObject> object;
  glm::vec4 color{1.0f};
};
std::vector<RadarPickup> SurveyPickups();

}  // namespace ringroad
