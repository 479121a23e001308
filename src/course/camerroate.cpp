#include "course/camerroate.h"

#include "level/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace ringroad {

void camerroate::Reflect(ClassBuilder<camerroate>& reg) {
  reg.Field("Player", &camerroate::Player);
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
  self.SetPosition(pivot + turn * (self.position() - pivot));
  self.SetRotation(turn * self.rotation());
}

}  // namespace ringroad
