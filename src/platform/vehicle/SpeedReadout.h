#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

// Shows a vehicle's speed as whole km/h: "87 km/h".
class SpeedReadout : public Component {
  RINGROAD_CLASS(SpeedReadout)

 public:
  static void Reflect(ClassBuilder<SpeedReadout>& reg);

  Ref<VehicleController> vehicle;
  Ref<Text> text;

  void Update() override;
};

}  // namespace ringroad
