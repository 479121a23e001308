/*
 * Places the opponents once, on Awake, at even angles round the object and at its height.
 */
#include "samples/OpponentSpawner.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/AiDriver.h"

namespace ringroad {

void OpponentSpawner::Reflect(ClassBuilder<OpponentSpawner>& reg) {
  reg.Field("opponents", &OpponentSpawner::opponents);
  reg.Field("target", &OpponentSpawner::target);
  reg.Field("radius", &OpponentSpawner::radius);
  reg.Field("radiusStep", &OpponentSpawner::radiusStep);
  reg.Field("count", &OpponentSpawner::count).Range(0, kMaxCount);
}

void OpponentSpawner::Awake() {
  // Without templates the modulo below would divide by zero.
  if (opponents.empty()) return;
  for (int i = 0; i < count; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
    // The rings repeat every three opponents: with the defaults 70, 92, 114, then 70 again.
    const float distance = radius + radiusStep * static_cast<float>(i % 3);
    const Vector3 place =
        transform().position() + Vector3(distance * std::sin(angle), 0, distance * std::cos(angle));
    const Prefab& prefab = opponents[static_cast<std::size_t>(i) % opponents.size()];
    // The half turn faces inwards: the first stands at angle 0, along +z, and is turned 180
    // degrees.
    GameObject* opponent =
        Instantiate(prefab, place, EulerDegrees({0, glm::degrees(angle) + 180, 0}));
    if (!opponent) continue;
    if (auto* driver = opponent->GetComponent<AiDriver>()) driver->target = target;
  }
}

}  // namespace ringroad
