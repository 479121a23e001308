/*
 * Update rounds currentSpeed to the nearest whole number, so 86.5 shows as "87 km/h"; while either
 * reference is empty it changes nothing.
 */
#include "platform/vehicle/SpeedReadout.h"

#include <cmath>
#include <string>

namespace ringroad {

void SpeedReadout::Reflect(ClassBuilder<SpeedReadout>& reg) {
  reg.Field("vehicle", &SpeedReadout::vehicle);
  reg.Field("text", &SpeedReadout::text);
}

void SpeedReadout::Update() {
  VehicleController* shown = vehicle.Get();
  Text* label = text.Get();
  if (!shown || !label) return;
  label->text = std::to_string(static_cast<int>(std::lround(shown->currentSpeed))) + " km/h";
}

}  // namespace ringroad
