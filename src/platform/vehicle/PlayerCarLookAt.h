#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// A camera that takes in the player's car: when it starts it stands `distance` behind and
// `height` above the car, and it keeps looking at it, so an orbit about the car stays on it.
class PlayerCarLookAt : public Component {
  RINGROAD_CLASS(PlayerCarLookAt)

 public:
  static void Reflect(ClassBuilder<PlayerCarLookAt>& reg);

  float distance = 9;
  float height = 4;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace ringroad
