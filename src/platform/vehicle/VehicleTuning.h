#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ringroad {

// How a vehicle handles, filled from data over DefaultVehicleTuning() and checked once with
// Validate before a vehicle is built from it. Distances are metres, measured on the chassis whose
// origin is the centre of mass.
struct VehicleTuning {
  float mass = 1100;             // kg
  float engineForce = 5800;      // N, shared by the driven wheels
  float brakeForce = 12000;      // N, shared by all wheels
  float topSpeed = 165;          // km/h
  float reverseSpeed = 35;       // km/h
  float secondsTo100 = 6.5f;     // the 0-100 km/h time this tuning promises on flat ground
  float dragCoefficient = 0.4f;  // N per (m/s)^2 of air drag

  float maxSteerAngle = 34;        // degrees, at a standstill
  float steerAngleAtTopSpeed = 6;  // degrees; steering narrows linearly with speed
  float steerSpeed = 3.5f;         // full steering travels per second

  float grip = 2.6f;            // tyre friction slip: how many g a wheel can take before it slides
  float rollInfluence = 0.08f;  // 0 turns without leaning, 1 leans as a real car would

  float suspensionStiffness = 30;      // per kg of vehicle
  float suspensionDamping = 4;         // while extending, per kg
  float suspensionCompression = 2.6f;  // damping while compressing, per kg
  float suspensionRestLength = 0.3f;
  float suspensionTravel = 0.22f;  // how far a wheel moves either way from rest

  float wheelRadius = 0.36f;
  float wheelWidth = 0.26f;
  float wheelbase = 2.6f;
  float track = 1.6f;                // ignored by two-wheeled vehicles
  float centreOfMassHeight = 0.15f;  // above the chassis floor; low keeps the vehicle on its wheels
  bool twoWheeled = false;           // kept upright by the controller
  float uprightAssist = 6;           // 1/s^2: how hard a vehicle levels itself in the air

  float nitroForce = 4500;     // N on top of the engine
  float nitroDrainRate = 30;   // nitro amount per second of use, out of 100
  float nitroRefillRate = 4;   // nitro amount per second when not in use
  float nitroSpeedBonus = 35;  // km/h above top speed while nitro burns

  float minEngineSoundPitch = 0.8f;
  float maxEngineSoundPitch = 1.9f;
  float minEngineSoundVolume = 0.35f;
  float maxEngineSoundVolume = 0.9f;
};

VehicleTuning DefaultVehicleTuning();

// The first problem that makes a tuning unusable, naming its field; empty when it is sound.
std::string Validate(const VehicleTuning& tuning);

// The number fields by the names data files give them.
struct TuningField {
  std::string_view name;
  float VehicleTuning::*member;
};
std::span<const TuningField> TuningNumberFields();

}  // namespace ringroad
