#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/ConfigurableJoint.h"

namespace ringroad {

// A vehicle part held to the body by a joint: hard knocks loosen it and arm the joint with ever
// lower break thresholds, and when it breaks the part falls loose and the level's damage bar
// drops by a sixth.
class DetachableObject : public Component {
  RINGROAD_CLASS(DetachableObject)

 public:
  static void Reflect(ClassBuilder<DetachableObject>& reg);

  static constexpr float kKnockSpeed = 5;
  static constexpr int kBreakpowerStep = 2500;
  static constexpr int kLowestBreakpower = 2500;
  static constexpr int kHighestBreakpowerAfterAKnock = 7500;
  static constexpr float kBarPerPart = 0.1667f;

  Ref<ConfigurableJoint> joint;
  float minimumCollisionForce = kKnockSpeed;
  int breakpower = 10000;
  bool angularXMotion = false;
  bool angularYMotion = false;
  bool angularZMotion = false;

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnJointBreak(float breakForce) override;

 private:
  void Loosen(ConfigurableJoint& held) const;
};

}  // namespace ringroad
