#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// A control's way to take an ad object off the screen.
class adsoff : public Component {
  RINGROAD_CLASS(adsoff)

 public:
  static void Reflect(ClassBuilder<adsoff>& reg);

  Ref<GameObject> ads;

  void adsfalse();
};

}  // namespace ringroad
