#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/VectorShape.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

// A round speed dial on the HUD: a track, an arc lit up to the speed, a needle and the speed in
// whole km/h written by `readout`. It draws on the VectorShape of its own object, sized to the
// rect's smaller side, and shows the player's car unless told of another vehicle.
class Speedometer : public Component {
  RINGROAD_CLASS(Speedometer)

 public:
  static void Reflect(ClassBuilder<Speedometer>& reg);

  static constexpr float kMaxFullScale = 1000;  // km/h

  Ref<VehicleController> vehicle;
  Ref<Text> readout;
  float fullScale = 200;  // km/h at the end of the dial
  float trackWidth = 10;  // reference pixels
  glm::vec4 trackColor{0.05f, 0.06f, 0.1f, 0.7f};
  glm::vec4 arcColor{0.2f, 0.8f, 1.0f, 1.0f};
  glm::vec4 needleColor{1.0f, 0.45f, 0.2f, 1.0f};

  void LateUpdate() override;

 private:
  void Draw(VectorShape& shape, float share) const;
};

}  // namespace ringroad
