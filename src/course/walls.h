#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// A barrier wall: its pieces stay kinematic until the player's vehicle touches the barrier's
// trigger, which lets them fall and be pushed.
class walls : public Component {
  RINGROAD_CLASS(walls)

 public:
  static void Reflect(ClassBuilder<walls>& reg) { reg.Field("wallbarrier", &walls::wallbarrier); }

  std::vector<Ref<GameObject>> wallbarrier;
};

}  // namespace ringroad
