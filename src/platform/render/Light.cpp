/*
 * Registers the light's fields for reflection and keeps it in the shared enabled list from
 * OnEnable to OnDisable, the list allLights hands out.
 */
#include "platform/render/Light.h"

#include "platform/core/EnabledList.h"

namespace ringroad {

void Light::Reflect(ClassBuilder<Light>& reg) {
  reg.Field("type", &Light::type);
  reg.Field("color", &Light::color);
  reg.Field("intensity", &Light::intensity);
  reg.Field("range", &Light::range);
}

const std::vector<Light*>& Light::allLights() {
  return EnabledList<Light>::Items();
}

void Light::OnEnable() {
  EnabledList<Light>::Add(this);
}

void Light::OnDisable() {
  EnabledList<Light>::Remove(this);
}

}  // namespace ringroad
