#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// Keeps a two-wheeler's rider's hands and feet on their targets on the vehicle, whatever the
// rider's animation does.
class Biker : public Component {
  RINGROAD_CLASS(Biker)

 public:
  static void Reflect(ClassBuilder<Biker>& reg);

  Ref<GameObject> leftHandkIK;
  Ref<GameObject> rightHandkIK;
  Ref<GameObject> leftFootIK;
  Ref<GameObject> rightFootIK;
  Ref<Animator> animator;  // found on the same object when it starts

  void Start() override;
  void OnAnimatorIK(int layer) override;

 private:
  void PinTo(AvatarIKGoal goal, const Ref<GameObject>& target);
};

}  // namespace ringroad
