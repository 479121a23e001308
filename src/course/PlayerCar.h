#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// Marks the player's own vehicle. The vehicle controller on the same object takes the mark when
// the object is created, so the controller's own flag always says the same.
class PlayerCar : public Component {
  RINGROAD_CLASS(PlayerCar)

 public:
  static void Reflect(ClassBuilder<PlayerCar>& reg);

  bool isplayercar = false;

  void Awake() override;
};

}  // namespace ringroad
