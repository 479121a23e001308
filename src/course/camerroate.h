#pragma once

#include "level/WinCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The orbit camera shown when a level is won: it circles the player's vehicle about the world's
// up axis, slower in level 5.
class camerroate : public Component, public WinCamera {
  RINGROAD_CLASS(camerroate)

 public:
  static void Reflect(ClassBuilder<camerroate>& reg);

  static constexpr int kSlowLevel = 5;
  static constexpr float kSlowDegreesPerSecond = 30;
  static constexpr float kDegreesPerSecond = 65;

  Ref<GameObject> Player;

  void Update() override;
  void FollowWinner(const Ref<GameObject>& vehicle) override { Player = vehicle; }
};

}  // namespace ringroad
