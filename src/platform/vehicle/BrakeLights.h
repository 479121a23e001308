#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

// A vehicle's tail lamps, on the renderer of their object: lit while it drives, brighter while
// its driver brakes or it rolls backwards, as the lamps of a real car show those behind.
class BrakeLights : public Component {
  RINGROAD_CLASS(BrakeLights)

 public:
  static void Reflect(ClassBuilder<BrakeLights>& reg);

  Ref<VehicleController> vehicle;
  glm::vec4 lit{0.6f, 0.02f, 0.02f, 1.0f};
  glm::vec4 braking{1.0f, 0.35f, 0.3f, 1.0f};

  bool isBraking() const;
  void LateUpdate() override;
};

}  // namespace ringroad
