/*
 * Keeps a position goal, a rotation goal and their weights for each hand and foot, and poses the
 * limbs towards them. Values given to the setters only move bones when SolveIK runs, which solves
 * the four limbs one by one. Each solve looks up the limb's three transforms, puts back the
 * rotations captured at its first weighted solve, then bends the chain with SolveTwoBoneIK and
 * lastly turns the end. Goals and rest poses share one index, the goal's enum value.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/TwoBoneIK.h"
#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"

namespace ringroad {
namespace {

// In the rig's frame (+Z forward, +Y up): a rider's knees point ahead, elbows behind and below.
const Vector3 kKneeHint{0, 0, 1};
// Need not be of unit length: SolveTwoBoneIK uses only its direction across the reach.
const Vector3 kElbowHint{0, -1, -1};

int IndexOf(AvatarIKGoal goal) {
  return static_cast<int>(goal);
}

// std::clamp would let NaN through, as its comparisons all fail, so NaN is made 0 first.
float Weight(float weight) {
  return std::isnan(weight) ? 0 : std::clamp(weight, 0.0f, 1.0f);
}

Transform* TransformOf(const Ref<GameObject>& object) {
  GameObject* found = object.Get();
  return found ? &found->transform() : nullptr;
}

}  // namespace

void Animator::Reflect(ClassBuilder<Animator>& reg) {
  reg.Field("leftUpperArm", &Animator::leftUpperArm);
  reg.Field("leftForearm", &Animator::leftForearm);
  reg.Field("leftHand", &Animator::leftHand);
  reg.Field("rightUpperArm", &Animator::rightUpperArm);
  reg.Field("rightForearm", &Animator::rightForearm);
  reg.Field("rightHand", &Animator::rightHand);
  reg.Field("leftThigh", &Animator::leftThigh);
  reg.Field("leftShin", &Animator::leftShin);
  reg.Field("leftFoot", &Animator::leftFoot);
  reg.Field("rightThigh", &Animator::rightThigh);
  reg.Field("rightShin", &Animator::rightShin);
  reg.Field("rightFoot", &Animator::rightFoot);
}

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[IndexOf(goal)].positionWeight = Weight(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[IndexOf(goal)].rotationWeight = Weight(weight);
}

void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  goals_[IndexOf(goal)].position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
  goals_[IndexOf(goal)].rotation = glm::normalize(rotation);
}

float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
  return goals_[IndexOf(goal)].positionWeight;
}

float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
  return goals_[IndexOf(goal)].rotationWeight;
}

Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
  return goals_[IndexOf(goal)].position;
}

Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
  return goals_[IndexOf(goal)].rotation;
}

void Animator::SolveIK() {
  for (AvatarIKGoal goal : {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot, AvatarIKGoal::LeftHand,
                            AvatarIKGoal::RightHand}) {
    Solve(goal);
  }
}

void Animator::OnEnable() {
  EnabledList<Animator>::Add(this);
}

void Animator::OnDisable() {
  EnabledList<Animator>::Remove(this);
}

Animator::Limb Animator::LimbOf(AvatarIKGoal goal) const {
  switch (goal) {
    case AvatarIKGoal::LeftFoot:
      return {TransformOf(leftThigh), TransformOf(leftShin), TransformOf(leftFoot)};
    case AvatarIKGoal::RightFoot:
      return {TransformOf(rightThigh), TransformOf(rightShin), TransformOf(rightFoot)};
    case AvatarIKGoal::LeftHand:
      return {TransformOf(leftUpperArm), TransformOf(leftForearm), TransformOf(leftHand)};
    case AvatarIKGoal::RightHand:
      return {TransformOf(rightUpperArm), TransformOf(rightForearm), TransformOf(rightHand)};
  }
  return {nullptr, nullptr, nullptr};
}

Vector3 Animator::BendHintOf(AvatarIKGoal goal) const {
  const bool leg = goal == AvatarIKGoal::LeftFoot || goal == AvatarIKGoal::RightFoot;
  // SolveTwoBoneIK wants a world direction, so the hint turns with the rig.
  return transform().rotation() * (leg ? kKneeHint : kElbowHint);
}

void Animator::Solve(AvatarIKGoal goal) {
  const Goal& wanted = goals_[IndexOf(goal)];
  RestPose& rest = rest_[IndexOf(goal)];
  const Limb limb = LimbOf(goal);
  if (!limb.upper || !limb.middle || !limb.end) return;
  // Until a goal first has weight the limb is left to whatever else moves it.
  if (!rest.captured && wanted.positionWeight == 0 && wanted.rotationWeight == 0) return;
  Transform* const bones[] = {limb.upper, limb.middle, limb.end};
  for (int i = 0; i < 3; ++i) {
    if (rest.captured) {
      // Starting over from the captured pose keeps partial weights steady: at weight 0.5, solving
      // on from the last pass's result would halve the remaining distance each time until the limb
      // sat on the goal.
      bones[i]->SetLocalRotation(rest.rotations[i]);
    } else {
      rest.rotations[i] = bones[i]->localRotation();
    }
  }
  // Nothing clears this, so a captured limb whose weights both fall to 0 is still put back to its
  // captured pose on each pass.
  rest.captured = true;

  if (wanted.positionWeight > 0) {
    // Measured after the restore: an end at x = 0 with its goal at x = 2 and weight 0.25 gets a
    // target at x = 0.5.
    const Vector3 target = glm::mix(limb.end->position(), wanted.position, wanted.positionWeight);
    SolveTwoBoneIK(*limb.upper, *limb.middle, *limb.end, target, BendHintOf(goal));
  }
  // Comes after the reach, because turning the upper and middle bones also carries the end's world
  // rotation along.
  if (wanted.rotationWeight > 0) {
    limb.end->SetRotation(glm::slerp(limb.end->rotation(), wanted.rotation, wanted.rotationWeight));
  }
}

}  // namespace ringroad
