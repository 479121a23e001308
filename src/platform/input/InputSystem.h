#pragma once

#include "platform/core/EngineSystem.h"

namespace ringroad {

// Applies the queued input events at the input step of each frame.
class InputSystem : public EngineSystem {
 public:
  void PollInput() override;
};

}  // namespace ringroad
