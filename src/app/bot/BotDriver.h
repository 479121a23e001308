#pragma once

#include <vector>

#include "platform/core/Transform.h"

namespace ringroad {

class DriveButtons;
class VehicleController;

// How hard the bot drives at its goal: steadily, in a rush with nitro on the straights, or in a
// charge that also keeps its speed through the turns, since an opponent is hit hard or not at all.
enum class Pace { kSteady, kRush, kCharge };

// Drives a car along a path of points by holding the on-screen drive buttons as a player's thumbs
// would, and backs out or asks for a reset when the car stops going anywhere.
class BotDriver {
 public:
  // One frame: holds the buttons that take the car towards the path at `pace`. True when the car is
  // stuck beyond backing out, so the caller should reset it.
  bool Drive(DriveButtons& buttons, const VehicleController& car, const std::vector<Vector3>& path,
             Pace pace, float dt);
  void Release(DriveButtons& buttons);
  // One frame of reversing away from `from` with the wheels turned so the nose swings to face it,
  // for a run-up at something just hit.
  void BackAway(DriveButtons& buttons, const VehicleController& car, const Vector3& from);
  // One frame of reversing with the wheels turned so the tail swings towards `to`, to leave the
  // way the car came.
  void Reverse(DriveButtons& buttons, const VehicleController& car, const Vector3& to);
  // Drops a back-out under way, when something matters more than getting unstuck.
  void StopBackingOut() { backingFor_ = 0; }
  // Reverses for a while before driving on, as out of a wall the car is pinned against.
  void BackOut();

 private:
  void Hold(DriveButtons& buttons, bool race, bool brake, float steer, bool nitro);

  float stillFor_ = 0;    // seconds with the throttle held and no speed
  float backingFor_ = 0;  // seconds left of backing out
  float backSteer_ = 0;
  float upsideDownFor_ = 0;
  int backOuts_ = 0;  // in a row, without getting going in between
};

}  // namespace ringroad
