#pragma once

#include "platform/core/ClassRegistry.h"
#include "platform/core/Component.h"

namespace ringroad {

// Fills the Image on its object over `seconds` of game time from each time it is shown, for a
// wait whose length is known rather than measured, such as the menu's pause before a panel.
class WaitBar : public Component {
  RINGROAD_CLASS(WaitBar)

  float seconds = 3;

  void OnEnable() override;
  void Update() override;
  static void Reflect(ClassBuilder<WaitBar>& reg);

 private:
  float shown_ = 0;
};

}  // namespace ringroad
