#pragma once

#include "level/WinCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/vehicle/OccluderFade.h"

namespace ringroad {

// The orbit camera shown when a level is won: it circles the player's vehicle about the world's
// up axis, slower in level 5, drawing in wherever a wall stands nearer the vehicle than its
// orbit, so it never leaves the walled arena for the void outside, and drawing see-through what
// still comes between it and the vehicle.
class camerroate : public Component, public WinCamera {
  RINGROAD_CLASS(camerroate)

 public:
  static void Reflect(ClassBuilder<camerroate>& reg);

  static constexpr int kSlowLevel = 5;
  static constexpr float kSlowDegreesPerSecond = 30;
  static constexpr float kDegreesPerSecond = 65;
  static constexpr float kWallGap = 1;     // metres kept inside a wall
  static constexpr float kClosest = 2.5f;  // metres from the vehicle the orbit never draws in past

  Ref<GameObject> Player;

  void Update() override;
  void OnDisable() override;
  // The orbit starts afresh from where the camera stands at its next frame.
  void FollowWinner(const Ref<GameObject>& vehicle) override;

 private:
  // How far out from `pivot` along the level `outward` the orbit may reach before a wall.
  static float RoomOutward(const Vector3& pivot, const Vector3& outward, float wanted);

  Vector3 orbit_{0.0f};  // from the vehicle to where the camera would be with no walls
  float reach_ = -1;     // metres out the camera stands, eased back out after a wall
  bool started_ = false;
  OccluderFade occluders_;
};

}  // namespace ringroad
