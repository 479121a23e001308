#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// Pays a rewarded video to the feature that asked for it, found by the reward route the
// feature set before asking. Lives across scene loads.
class Data : public Component {
  RINGROAD_CLASS(Data)

 public:
  static void Reflect(ClassBuilder<Data>& reg);

  void Start() override;

  static void RewardedAdWatched();
};

}  // namespace ringroad
