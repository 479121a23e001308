/*
 * Places the camera once in Start, then turns it towards the active player car in every
 * LateUpdate. With no such car, both leave the transform alone.
 */
#include "platform/vehicle/PlayerCarLookAt.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {

void PlayerCarLookAt::Reflect(ClassBuilder<PlayerCarLookAt>& reg) {
  reg.Field("distance", &PlayerCarLookAt::distance);
  reg.Field("height", &PlayerCarLookAt::height);
}

void PlayerCarLookAt::Start() {
  VehicleController* car = VehicleController::ActivePlayerCar();
  if (!car) return;
  const Transform& followed = car->transform();
  Vector3 behind = -followed.forward();
  behind.y = 0;
  // A car standing on its nose or tail has almost no level heading left, and normalizing a zero
  // vector would give NaN, so world -Z stands in.
  if (glm::length(behind) < 1e-3f) behind = Vector3(0, 0, -1);
  transform().SetPosition(followed.position() + glm::normalize(behind) * distance +
                          Vector3(0, height, 0));
  LateUpdate();
}

void PlayerCarLookAt::LateUpdate() {
  VehicleController* car = VehicleController::ActivePlayerCar();
  if (!car) return;
  const Vector3 toward = car->transform().position() - transform().position();
  if (glm::length(toward) < 1e-3f) return;
  transform().SetRotation(glm::quatLookAtLH(glm::normalize(toward), Vector3(0, 1, 0)));
}

}  // namespace ringroad
