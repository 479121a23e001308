#pragma once

#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ringroad {

// Picks up the demo's rings one by one on a timer, paying coins into the store for each.
class DemoCollector : public Component {
  RINGROAD_CLASS(DemoCollector)

  std::vector<Ref<GameObject>> rings;
  int collected = 0;
  int ringReward = 50;
  float pickupSeconds = 0.5f;

  void OnEnable() override;
  void Collect();
  static void Reflect(ClassBuilder<DemoCollector>& reg);
};

}  // namespace ringroad
