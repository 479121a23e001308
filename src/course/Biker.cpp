/*
 * Pins a rider's hands and feet to four target objects through the animator's inverse kinematics.
 * Start finds the animator; OnAnimatorIK then gives the goals full weight and passes them with
 * their targets to PinTo. Target poses are read afresh on each pass, so a moving target is
 * followed.
 */
#include "course/Biker.h"

#include "platform/core/GameObject.h"

namespace ringroad {

void Biker::Reflect(ClassBuilder<Biker>& reg) {
  reg.Field("leftHandkIK", &Biker::leftHandkIK);
  reg.Field("rightHandkIK", &Biker::rightHandkIK);
  reg.Field("leftFootIK", &Biker::leftFootIK);
  reg.Field("rightFootIK", &Biker::rightFootIK);
  reg.Field("animator", &Biker::animator);
}

void Biker::Start() {
  animator = GetComponent<Animator>();
}

void Biker::OnAnimatorIK(int) {
  Animator* rider = animator.Get();
  if (!rider) return;
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand, AvatarIKGoal::LeftFoot,
                            AvatarIKGoal::RightFoot}) {
    // Weight 1 lets the goal override the animated pose completely.
    rider->SetIKPositionWeight(goal, 1);
    rider->SetIKRotationWeight(goal, 1);
  }
  PinTo(AvatarIKGoal::LeftHand, leftHandkIK);
  PinTo(AvatarIKGoal::LeftFoot, leftFootIK);
  PinTo(AvatarIKGoal::RightHand, rightHandkIK);
  PinTo(AvatarIKGoal::RightFoot, rightFootIK);
}

// A target missing from the scene leaves its goal where it was.
void Biker::PinTo(AvatarIKGoal goal, const Ref<GameObject>& target) {
  const GameObject* object = target.Get();
  if (!object) return;
  // animator is dereferenced unchecked, so OnAnimatorIK has to test it before calling this.
  animator->SetIKPosition(goal, object->transform().position());
  animator->SetIKRotation(goal, object->transform().rotation());
}

}  // namespace ringroad
