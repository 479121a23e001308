#pragma once

#include "platform/core/EngineSystem.h"

namespace ringroad {

// The main loop's side of the simulated ad networks: each frame, before any Update, it moves the
// network's clock on by the frame's real seconds, delivers the ads' events and passes taps on
// banners to them.
class AdsSystem : public EngineSystem {
 public:
  void PollInput() override;
};

}  // namespace ringroad
