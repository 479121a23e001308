#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace ringroad {

enum class LightType { Directional, Point };
RINGROAD_ENUM_NAMES(LightType, "Directional", "Point")

// A light; switching the component off puts it out. A directional light shines along its
// object's forward and the first one casts the shadows; a point light reaches `range`.
class Light : public Component {
  RINGROAD_CLASS(Light)

  static void Reflect(ClassBuilder<Light>& reg);

  LightType type = LightType::Directional;
  glm::vec4 color{1.0f};
  float intensity = 1;
  float range = 10;

  static const std::vector<Light*>& allLights();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ringroad
