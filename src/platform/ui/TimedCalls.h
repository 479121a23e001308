#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ClickEvent.h"

namespace ringroad {

// Scene-bound operations called once, `delay` seconds of game time after the object starts, as
// animation events are: the scene decides when such a step of its story runs.
class TimedCalls : public Component {
  RINGROAD_CLASS(TimedCalls)

 public:
  static void Reflect(ClassBuilder<TimedCalls>& reg);

  float delay = 0;
  ClickEvent calls;

  void Start() override;
  void Fire();
};

}  // namespace ringroad
