#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/PlacementWatch.h"
#include "platform/core/Ref.h"
#include "platform/core/ValueTraits.h"

namespace ringroad {

class GameObject;

// What stands still and stops a car, seen from above: convex outlines in world (x, z), one for
// each solid box and for each connected raised flat top of a solid mesh (a wall or a block).
// Floors and ramps are driven over, so they are left out, and so is whatever a body moves.
std::vector<std::vector<glm::vec2>> SurveyObstacles();

// Objects of a tag the radar marks with small dots of a colour, such as a level's pickups.
struct RadarMark {
  std::string tag;
  glm::vec4 color{1.0f};

  bool operator==(const RadarMark&) const = default;

  static constexpr std::string_view kRecordName = "RadarMark";
  static constexpr auto kFields =
      std::make_tuple(RecordMember<RadarMark, std::string>{"tag", &RadarMark::tag},
                      RecordMember<RadarMark, glm::vec4>{"color", &RadarMark::color});
};

struct RadarPickup {
  Ref<GameObject> object;
  glm::vec4 color{1.0f};
  // Where the object stands, worked out again only once its placement changed.
  Vector3 position{0.0f};
  PlacementWatch placement;
  // Engine::activationVersion() when the object was last found active: its parents are looked
  // through again only once something was switched on or off.
  std::uint64_t activeAt = 0;
  // Whether it stood near enough to come into range when the radar last sorted its pickups.
  bool near = true;
};
// The active objects of the marks' tags.
std::vector<RadarPickup> SurveyPickups(std::span<const RadarMark> marks);

}  // namespace ringroad
