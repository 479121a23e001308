#pragma once

#include "platform/core/EngineSystem.h"

namespace ringroad {

// The engine's inverse-kinematics pass, after LateUpdate: every object with an enabled Animator
// hears OnAnimatorIK(0) on each of its enabled components, and then its Animator poses the limbs.
class AnimatorSystem : public EngineSystem {
 public:
  void InverseKinematics() override;
};

}  // namespace ringroad
