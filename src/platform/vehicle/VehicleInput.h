#pragma once

namespace ringroad {

// What a driver asks of a vehicle this frame. The drive buttons, the AI driver and the bot all
// write it the same way; the vehicle controller reads it at every physics step.
struct VehicleInput {
  float throttle = 0;  // 0..1
  float brake = 0;     // 0..1; reverses once the vehicle has stopped
  float steer = 0;     // -1 full left .. 1 full right
  bool nitro = false;
  bool handbrake = false;
};

}  // namespace ringroad
