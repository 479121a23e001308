#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/vehicle/VehicleTuning.h"

namespace ringroad {

// The outer box of a vehicle's body and the cabin on top of it, in metres.
struct VehicleBodyShape {
  float length = 4;
  float width = 1.8f;
  float height = 0.6f;
  float cabinLength = 2;
  float cabinHeight = 0.5f;
};

// One vehicle as the content describes it: its handling and its looks.
struct VehicleDefinition {
  std::string name = "Vehicle";
  std::string handlingClass = "light";
  VehicleTuning tuning = DefaultVehicleTuning();
  glm::vec4 bodyColour{0.85f, 0.15f, 0.12f, 1.0f};
  glm::vec4 trimColour{0.15f, 0.15f, 0.18f, 1.0f};
  VehicleBodyShape body;
};

}  // namespace ringroad
