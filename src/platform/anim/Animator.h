#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ringroad {

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

// Poses a rider rig's limbs, each a chain of three objects (upper arm, forearm, hand; thigh,
// shin, foot), towards goals for the hands and feet. In the engine's IK pass the object's
// components set the goals in OnAnimatorIK, then each limb starts again from the pose it had at
// its first pass, as an animation would give it, and is blended towards its goal by the goal's
// weights: knees bend forward and elbows back and down, in the rig's own frame.
class Animator : public Component {
  RINGROAD_CLASS(Animator)

 public:
  static void Reflect(ClassBuilder<Animator>& reg);

  Ref<GameObject> leftUpperArm;
  Ref<GameObject> leftForearm;
  Ref<GameObject> leftHand;
  Ref<GameObject> rightUpperArm;
  Ref<GameObject> rightForearm;
  Ref<GameObject> rightHand;
  Ref<GameObject> leftThigh;
  Ref<GameObject> leftShin;
  Ref<GameObject> leftFoot;
  Ref<GameObject> rightThigh;
  Ref<GameObject> rightShin;
  Ref<GameObject> rightFoot;

  // Weights run from 0 (the pose as it stands) to 1 (on the goal); others are brought into range.
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);
  void SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  Quaternion GetIKRotation(AvatarIKGoal goal) const;

  // Poses every limb that has all three objects; called by the IK pass after OnAnimatorIK.
  void SolveIK();

  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr int kGoalCount = 4;

  struct Goal {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  struct Limb {
    Transform* upper;
    Transform* middle;
    Transform* end;
  };
  // Local rotations of a limb's three objects before any goal moved them.
  struct RestPose {
    bool captured = false;
    std::array<Quaternion, 3> rotations;
  };

  Limb LimbOf(AvatarIKGoal goal) const;
  Vector3 BendHintOf(AvatarIKGoal goal) const;
  void Solve(AvatarIKGoal goal);

  std::array<Goal, kGoalCount> goals_;
  std::array<RestPose, kGoalCount> rest_;
};

}  // namespace ringroad
