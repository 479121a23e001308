#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// Switches its targets on, once, when a body of the given tag hits its object hard enough: the
// blast of an explosive barrel, a crate's burst of splinters.
class ActivateOnImpact : public Component {
  RINGROAD_CLASS(ActivateOnImpact)

 public:
  static void Reflect(ClassBuilder<ActivateOnImpact>& reg);

  std::vector<Ref<GameObject>> targets;
  float minimumSpeed = 5;  // metres a second of relative speed
  std::string byTag;       // a collider tag it starts with ("Player" takes "PlayerF"); empty: any
  bool fired = false;

  void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace ringroad
