#pragma once

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDefinition.h"

namespace ringroad {

// The parts of a built vehicle that a scene tags or hangs things on.
struct BuiltVehicle {
  VehicleController* controller = nullptr;
  GameObject* body = nullptr;   // the chassis collider, wearing the body model
  GameObject* front = nullptr;  // the nose: its own collider, for telling head-on hits
};

// Makes `root` a drivable vehicle: a Rigidbody, the controller, its engine sound, and children
// for the body, its nose and the wheels. Children are appended, so a caller that needs a
// particular first child creates it before. The definition must have passed validation.
BuiltVehicle BuildVehicle(GameObject& root, const VehicleDefinition& definition);

// Where a two-wheeler's rider sits, holds on and rests the feet, in the vehicle's frame: the
// cabin on top of the body stands for the tank and seat.
struct RiderMounts {
  Vector3 seat;       // under the rider's hips, at the back of the cabin's top
  Vector3 handlebar;  // the middle of the bar, ahead of and above the cabin
  Vector3 footpegs;   // between the pegs, in the upper half of the body's sides
};
RiderMounts RiderMountsOf(const VehicleDefinition& definition);

}  // namespace ringroad
