#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The camera the level controller turns on when a level is won, told which vehicle won; the
// course's orbit camera is one, and the controller needs to know no more of it.
class WinCamera {
 public:
  virtual ~WinCamera() = default;
  virtual void FollowWinner(const Ref<GameObject>& vehicle) = 0;
};

}  // namespace ringroad
