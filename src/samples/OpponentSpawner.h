#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

namespace ringroad {

class GameObject;

// Stands `count` opponents from its templates in turn on rings round its object, facing the
// middle, each hunting the target.
class OpponentSpawner : public Component {
  RINGROAD_CLASS(OpponentSpawner)

 public:
  static void Reflect(ClassBuilder<OpponentSpawner>& reg);

  static constexpr int kMaxCount = 100;

  int count = 3;
  std::vector<Prefab> opponents;
  Ref<GameObject> target;
  float radius = 70;
  float radiusStep = 22;  // between the three rings

  void Awake() override;
};

}  // namespace ringroad
