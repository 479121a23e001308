#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/vehicle/VehicleTuning.h"

namespace ringroad {

// What a body is modelled as, within its box.
enum class BodyStyle { Hatchback, Sedan, Muscle, Pickup, Jeep, Van, Bus, Monster, Derby, Bike };
inline constexpr const char* kBodyStyleNames[] = {
    "hatchback", "sedan", "muscle", "pickup", "jeep", "van", "bus", "monster", "derby", "bike"};

// The paint beyond the body colour: stripes in the trim colour and a racing number.
enum class Stripes { None, Racing, Band, Roof };
inline constexpr const char* kStripesNames[] = {"none", "racing", "band", "roof"};
struct VehicleLivery {
  Stripes stripes = Stripes::None;
  int number = 0;  // 1 to 99 in a white disc on the doors and roof; 0 for none
};

// The outer box of a vehicle's body and the cabin on top of it, in metres, and its style.
struct VehicleBodyShape {
  float length = 4;
  float width = 1.8f;
  float height = 0.6f;
  float cabinLength = 2;
  float cabinHeight = 0.5f;
  BodyStyle style = BodyStyle::Sedan;
};

// What the garage shows of a vehicle's driving, each bar from 0 to 1.
struct VehicleBars {
  float race = 0;
  float brake = 0;
  float handling = 0;
};

// One vehicle as the content describes it: its handling, its looks and its place in the garage.
struct VehicleDefinition {
  std::string name = "Vehicle";
  std::string handlingClass = "light";
  VehicleTuning tuning = DefaultVehicleTuning();
  glm::vec4 bodyColour{0.85f, 0.15f, 0.12f, 1.0f};
  glm::vec4 trimColour{0.15f, 0.15f, 0.18f, 1.0f};
  VehicleBodyShape body;
  VehicleLivery livery;
  int price = 0;  // coins
  VehicleBars bars;
};

}  // namespace ringroad
