/*
 * Checks the solving of two-bone arms and legs on a rig of bare GameObjects. RiderRig builds four
 * chains and assigns them to the bone fields of an Animator, and the AnimatorSystem that the
 * fixture adds to the engine moves them during a frame. Goals and weights are set on the Animator
 * either before the frame or from OnAnimatorIK within it, and the bone positions are read back
 * afterwards. The cases cover goals within reach, goals too far away, partial weights and the
 * callback itself.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kNear = 1e-4f;

// Arms of 0.3 + 0.3 hanging from the shoulders and legs of 0.45 + 0.45 from the hips.
class RiderRig {
 public:
  explicit RiderRig(float yawDegrees = 0) {
    root = GameObject::Create("Rider");
    root->transform().SetLocalRotation(EulerDegrees({0, yawDegrees, 0}));
    // Has to exist before the calls to Chain, which write into its fields.
    animator = root->AddComponent<Animator>();
    Chain(-1, AvatarIKGoal::LeftHand);
    Chain(1, AvatarIKGoal::RightHand);
    Chain(-1, AvatarIKGoal::LeftFoot);
    Chain(1, AvatarIKGoal::RightFoot);
  }

  Transform& Upper(AvatarIKGoal goal) { return *bones_[static_cast<int>(goal)][0]; }
  Transform& Middle(AvatarIKGoal goal) { return *bones_[static_cast<int>(goal)][1]; }
  Transform& End(AvatarIKGoal goal) { return *bones_[static_cast<int>(goal)][2]; }

  GameObject* root;
  Animator* animator;

 private:
  // side is -1 for left and 1 for right, and mirrors the x of the upper bone. Middle and End each
  // hang one bone length below their parent, so a limb starts out straight: a hand at 1.4 - 0.6 =
  // 0.8 and a foot at 0.9 - 0.9 = 0.
  void Chain(float side, AvatarIKGoal goal) {
    const bool arm = goal == AvatarIKGoal::LeftHand || goal == AvatarIKGoal::RightHand;
    const float bone = arm ? 0.3f : 0.45f;
    GameObject* upper = GameObject::Create("Upper", root);
    upper->transform().SetLocalPosition(arm ? Vector3(0.2f * side, 1.4f, 0)
                                            : Vector3(0.1f * side, 0.9f, 0));
    GameObject* middle = GameObject::Create("Middle", upper);
    middle->transform().SetLocalPosition({0, -bone, 0});
    GameObject* end = GameObject::Create("End", middle);
    end->transform().SetLocalPosition({0, -bone, 0});
    Transform** bones = bones_[static_cast<int>(goal)];
    bones[0] = &upper->transform();
    bones[1] = &middle->transform();
    bones[2] = &end->transform();
    // The row is picked by the value of goal, so the rows must follow the order of AvatarIKGoal:
    // feet before hands, left before right.
    Ref<GameObject>* fields[4][3] = {
        {&animator->leftThigh, &animator->leftShin, &animator->leftFoot},
        {&animator->rightThigh, &animator->rightShin, &animator->rightFoot},
        {&animator->leftUpperArm, &animator->leftForearm, &animator->leftHand},
        {&animator->rightUpperArm, &animator->rightForearm, &animator->rightHand}};
    Ref<GameObject>* const* limb = fields[static_cast<int>(goal)];
    *limb[0] = upper;
    *limb[1] = middle;
    *limb[2] = end;
  }

  Transform* bones_[4][3] = {};
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The engine is given a pointer, so the system is a member that lasts through the test.
  AnimatorTest() { engine.AddSystem(&animators); }
  void Frame() { engine.Frame(kFrame); }
  // A position goal counts by its weight, so both are set together; the default of 1 asks for the
  // goal in full.
  void Pin(Animator& animator, AvatarIKGoal goal, const Vector3& position, float weight = 1) {
    animator.SetIKPositionWeight(goal, weight);
    animator.SetIKPosition(goal, position);
  }

  Engine engine;
  AnimatorSystem animators;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
  EXPECT_NEAR(actual.z, expected.z, kNear);
}

struct Reach {
  const char* name;
  AvatarIKGoal goal;
  Vector3 target;
  float rigYaw;
  Vector3 bendSide;  // a world direction the middle joint should lie towards from the reach line
};

class ReachableGoal : public AnimatorTest, public ::testing::WithParamInterface<Reach> {};

TEST_P(ReachableGoal, PutsTheHandOrFootExactlyOnItAndBendsTheJointTheRightWay) {
  const Reach& row = GetParam();
  RiderRig rig(row.rigYaw);
  Pin(*rig.animator, row.goal, row.target);
  Frame();
  ExpectNear(rig.End(row.goal).position(), row.target);
  const Vector3 root = rig.Upper(row.goal).position();
  const Vector3 axis = glm::normalize(row.target - root);
  // Taking away the part of this offset that runs along the reach line leaves how far the elbow or
  // knee sticks out. That rest must point towards bendSide by more than 0.05, so a joint bent the
  // wrong way fails even when the hand or foot is on target.
  const Vector3 joint = rig.Middle(row.goal).position() - root;
  EXPECT_GT(glm::dot(joint - axis * glm::dot(joint, axis), row.bendSide), 0.05f);
}

// The targets lie within the chain's length: the grip ahead is about 0.5 from the shoulder, for an
// arm of 0.6. The foot straight down is 0.6 below its hip, so the target itself favours no side
// and the knee has to take the rig's forward. A yaw of 90 turns that forward from +z to +x, hence
// the last row's bendSide.
INSTANTIATE_TEST_SUITE_P(
    Limbs, ReachableGoal,
    ::testing::Values(
        Reach{"LeftHandOnAGripAhead", AvatarIKGoal::LeftHand, {-0.25f, 1.1f, 0.4f}, 0, {0, -1, 0}},
        Reach{"RightHandFoldedClose", AvatarIKGoal::RightHand, {0.2f, 1.3f, 0.15f}, 0, {0, 0, -1}},
        Reach{"LeftFootOnAPegBelow", AvatarIKGoal::LeftFoot, {-0.2f, 0.2f, 0.1f}, 0, {0, 0, 1}},
        Reach{"RightFootStraightDown", AvatarIKGoal::RightFoot, {0.1f, 0.3f, 0}, 0, {0, 0, 1}},
        Reach{"KneeOfATurnedRigBendsAlongItsForward",
              AvatarIKGoal::LeftFoot,
              {-0.1f, 0.3f, 0.1f},
              90,
              {1, 0, 0}}),
    CaseName());

struct OutOfReach {
  const char* name;
  AvatarIKGoal goal;
  Vector3 target;
};

class UnreachableGoal : public AnimatorTest, public ::testing::WithParamInterface<OutOfReach> {};

TEST_P(UnreachableGoal, PointsTheStraightChainAtIt) {
  const OutOfReach& row = GetParam();
  RiderRig rig;
  const Vector3 root = rig.Upper(row.goal).position();
  // Measured before the frame, while the limb still hangs straight, so this is the full length of
  // the chain.
  const float length = glm::distance(root, rig.End(row.goal).position());
  Pin(*rig.animator, row.goal, row.target);
  Frame();
  const Vector3 axis = glm::normalize(row.target - root);
  // The limb stretches out along the line to the goal and stops at its own length. For the hand
  // far ahead, that is 0.6 in front of the shoulder, at (-0.2, 1.4, 0.6).
  ExpectNear(rig.End(row.goal).position(), root + axis * length);
  const Vector3 joint = rig.Middle(row.goal).position() - root;
  // A zero cross product puts the joint on the line, and the positive dot product below puts it on
  // the goal's side of the root.
  EXPECT_NEAR(glm::length(glm::cross(joint, axis)), 0, kNear);
  EXPECT_GT(glm::dot(joint, axis), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Limbs, UnreachableGoal,
    ::testing::Values(OutOfReach{"HandFarAhead", AvatarIKGoal::LeftHand, {-0.2f, 1.4f, 5}},
                      OutOfReach{"HandBehindAndAbove", AvatarIKGoal::RightHand, {1, 3, -2}},
                      OutOfReach{"FootUnderTheGround", AvatarIKGoal::RightFoot, {0.1f, -4, 0.5f}}),
    CaseName());

struct Weighting {
  const char* name;
  float positionWeight;
  float rotationWeight;
};

class GoalWeight : public AnimatorTest, public ::testing::WithParamInterface<Weighting> {};

TEST_P(GoalWeight, BlendsFromThePoseTheLimbHadTowardsTheGoal) {
  const Weighting& row = GetParam();
  RiderRig rig;
  const AvatarIKGoal hand = AvatarIKGoal::LeftHand;
  // Position and rotation are taken before the first frame: this is the pose the blend starts
  // from, not the one the first pass leaves behind.
  const Vector3 hanging = rig.End(hand).position();
  const Quaternion resting = rig.End(hand).rotation();
  const Vector3 goal{-0.2f, 1.2f, 0.35f};
  const Quaternion goalRotation = EulerDegrees({40, 0, 0});
  // A first pass on the goal, so that a lighter weight has to bring the limb back.
  Pin(*rig.animator, hand, goal);
  rig.animator->SetIKRotationWeight(hand, 1);
  Frame();
  Pin(*rig.animator, hand, goal, row.positionWeight);
  rig.animator->SetIKRotationWeight(hand, row.rotationWeight);
  rig.animator->SetIKRotation(hand, goalRotation);
  Frame();
  // At weight 0.5 the hand ends midway between (-0.2, 0.8, 0) and the goal, at (-0.2, 1, 0.175).
  // The clamp reflects that 7 counts as 1 and -3 as 0.
  ExpectNear(rig.End(hand).position(),
             glm::mix(hanging, goal, std::clamp(row.positionWeight, 0.0f, 1.0f)));
  // Not clamped like the position, because the rotation weights in the rows stay within 0 and 1.
  const Quaternion expected = glm::slerp(resting, goalRotation, row.rotationWeight);
  // A quaternion and its negation are the same rotation, so the absolute dot product is compared:
  // near 1 means equal.
  EXPECT_GT(std::abs(glm::dot(rig.End(hand).rotation(), expected)), 1 - 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Weights, GoalWeight,
                         ::testing::Values(Weighting{"NoneLeavesThePose", 0, 0},
                                           Weighting{"FullPutsTheHandOnTheGoal", 1, 1},
                                           Weighting{"HalfGoesHalfWay", 0.5f, 1},
                                           Weighting{"RotationAloneTurnsTheHandWhereItHangs", 0,
                                                     0.5f},
                                           Weighting{"AboveOneCountsAsOne", 7, 1},
                                           Weighting{"BelowZeroCountsAsZero", -3, 0}),
                         CaseName());

// Sets a goal from inside the pass, as a rider's posing component does.
class GoalSetter : public Component {
  RINGROAD_CLASS(GoalSetter)

 public:
  void OnAnimatorIK(int layer) override {
    // One entry per call, so the size also tells how many passes reached this object.
    layers.push_back(layer);
    Animator* animator = GetComponent<Animator>();
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    animator->SetIKPosition(AvatarIKGoal::RightHand, goal);
  }
  Vector3 goal{0.25f, 1.2f, 0.3f};
  std::vector<int> layers;
};

TEST_F(AnimatorTest, ThePassAsksTheAnimatorsObjectForGoalsOnLayerZeroAndSolvesThemInTheSameFrame) {
  RiderRig rig;
  auto* setter = rig.root->AddComponent<GoalSetter>();
  // Carries the same component on an object without an Animator, so the pass must leave it alone.
  auto* bystander = GameObject::Create("Bystander")->AddComponent<GoalSetter>();
  Frame();
  EXPECT_EQ(setter->layers, std::vector<int>{0});
  EXPECT_TRUE(bystander->layers.empty());
  // The goal was set during the pass itself, so the hand being there after one frame shows that
  // goals are collected before the limbs are solved.
  ExpectNear(rig.End(AvatarIKGoal::RightHand).position(), setter->goal);
  // A disabled animator is left out of the pass, so the second frame adds no entry.
  rig.animator->SetEnabled(false);
  Frame();
  EXPECT_EQ(setter->layers.size(), 1u);
}

}  // namespace
}  // namespace ringroad
