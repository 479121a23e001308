#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace ringroad {

// A barrier wall: its pieces stay kinematic until the player's vehicle breaks through.
class walls : public Component {
  RINGROAD_CLASS(walls)

 public:
  static void Reflect(ClassBuilder<walls>& reg);

  std::vector<Ref<Rigidbody>> wallbarrier;
};

}  // namespace ringroad
