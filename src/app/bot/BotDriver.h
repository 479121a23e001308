#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

class DriveButtons;
class VehicleController;

// Drives a car along a path of points by holding the on-screen drive buttons as a player's thumbs
// would, and backs out or asks for a reset when the car stops going anywhere.
class BotDriver {
 public:
  // One frame: holds the buttons that take the car towards the path; `rush` allows nitro on a
  // straight. True when the car is stuck beyond backing out, so the caller should reset it.
  bool Drive(DriveButtons& buttons, const VehicleController& car, const std::vector<Vector3>& path,
             bool rush, float dt);
  void Release(DriveButtons& buttons);

 private:
  void Hold(DriveButtons& buttons, bool race, bool brake, float steer, bool nitro);

  float stillFor_ = 0;    // seconds with the throttle held and no speed
  float backingFor_ = 0;  // seconds left of backing out
  float backSteer_ = 0;
  float upsideDownFor_ = 0;
  int backOuts_ = 0;  // in a row, without getting going in between
};

}  // namespace ringroad
