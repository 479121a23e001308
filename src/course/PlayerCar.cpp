/*
 * Copies the flag, false as well as true, to the vehicle controller once on waking; later changes
 * are not passed on.
 */
#include "course/PlayerCar.h"

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

void PlayerCar::Reflect(ClassBuilder<PlayerCar>& reg) {
  reg.Field("isplayercar", &PlayerCar::isplayercar);
}

void PlayerCar::Awake() {
  if (auto* vehicle = GetComponent<VehicleController>()) vehicle->isPlayerCar = isplayercar;
}

}  // namespace ringroad
