#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

class BotDriver;
class DriveButtons;
class NavGrid;
class VehicleController;

// The way the car came and the places that held it fast: it backs out of one along that way, and
// every survey of the level keeps clear of them.
class WayBack {
 public:
  // Keeps the car's way, a point every few metres.
  void Lay(const Vector3& at);
  // The car is held fast at `at`: closes the place in `grid` and starts backing out of it.
  void Leave(const Vector3& at, NavGrid& grid, BotDriver& driver);
  // Closes every place found so far in a fresh survey.
  void CloseIn(NavGrid& grid) const;
  // One frame of backing out; false once the car is out or the time is up.
  bool BackingOut(DriveButtons& buttons, const VehicleController& car, BotDriver& driver, float dt);

 private:
  std::vector<Vector3> trail_;     // where the car has been, oldest first
  std::vector<Vector3> deadEnds_;  // places that held it fast
  std::vector<Vector3> way_;       // back out of the last one, nearest first
  float backingFor_ = 0;
};

}  // namespace ringroad
