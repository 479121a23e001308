#include "course/camerroate.h"

#include <algorithm>
#include <cmath>

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

// Walls are felt this far above the vehicle's centre, under the top of the lowest of them.
constexpr float kFeelerHeight = 0.5f;
// 1/s: how quickly the orbit swings back out once a wall is passed.
constexpr float kWidening = 2;

}  // namespace

void camerroate::Reflect(ClassBuilder<camerroate>& reg) {
  reg.Field("Player", &camerroate::Player);
}

float camerroate::RoomOutward(const Vector3& pivot, const Vector3& outward, float wanted) {
  const Vector3 from = pivot + Vector3(0, kFeelerHeight, 0);
  for (const RaycastHit& hit :
       Physics::RaycastAll(from, outward, wanted + kWallGap, Physics::kAllLayers, false)) {
    // What moves, the vehicle itself and loose crates, is no wall.
    if (!hit.rigidbody) return std::max(hit.distance - kWallGap, kClosest);
  }
  return wanted;
}

void camerroate::FollowWinner(const Ref<GameObject>& vehicle) {
  Player = vehicle;
  started_ = false;
  reach_ = -1;
}

void camerroate::Update() {
  GameObject* target = Player.Get();
  if (!target) return;
  const GameManager* level = GameManager::instance.Get();
  const float rate =
      level && level->currentLevel == kSlowLevel ? kSlowDegreesPerSecond : kDegreesPerSecond;
  const Quaternion turn = glm::angleAxis(glm::radians(rate * Time::deltaTime), Vector3(0, 1, 0));
  const Vector3 pivot = target->transform().position();
  Transform& self = transform();
  if (!started_) {
    orbit_ = self.position() - pivot;
    started_ = true;
  }
  orbit_ = turn * orbit_;
  const Vector3 flat(orbit_.x, 0, orbit_.z);
  const float wanted = glm::length(flat);
  Vector3 position = pivot + orbit_;
  if (wanted > 1e-3f) {
    const float room = RoomOutward(pivot, flat, wanted);
    reach_ = reach_ < 0 || room < reach_
                 ? room
                 : reach_ + (room - reach_) * (1 - std::exp(-kWidening * Time::deltaTime));
    position = pivot + flat * (reach_ / wanted) + Vector3(0, orbit_.y, 0);
  }
  self.SetPosition(position);
  self.SetRotation(turn * self.rotation());
  occluders_.Update(position, pivot, target->transform(), Time::deltaTime);
}

void camerroate::OnDisable() {
  occluders_.Clear();
}

}  // namespace ringroad
