/*
 * Checks how a vehicle's part works loose and is lost. A knock above a speed of 5 frees one axis
 * of the joint and gives the joint a breaking threshold, which falls with further knocks. When the
 * joint breaks, the part leaves its vehicle, loses its component, and is counted in the level,
 * which also shortens the damage bar. Most tests call the collision and break handlers directly on
 * a part that has been started but not simulated; the last one lets real physics do the knocking
 * and breaking.
 */
#include "course/DetachableObject.h"

#include <cmath>
#include <limits>

#include "level/LevelFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

// The threshold expected of a joint that no knock has armed.
constexpr float kUnbroken = std::numeric_limits<float>::infinity();

Collision Knock(float speed) {
  Collision collision;
  collision.relativeVelocity = Vector3(0, 0, speed);
  return collision;
}

class DetachablePart : public LevelFixture {
 protected:
  // The level must be loaded first, because the bar that lost parts shorten is hung on it.
  DetachablePart() {
    Load();
    level->vehiclesdemagebarfilling = GameObject::Create("Damage bar")->AddComponent<Image>();
  }

  // A part of a vehicle on a joint, as far as its component reads it: started, not simulated.
  DetachableObject& Part(GameObject* vehicle = nullptr) {
    // Without a vehicle the part gets one of its own. The joint member is overwritten on each call
    // and so belongs to the newest part.
    if (!vehicle) vehicle = GameObject::Create("Vehicle");
    GameObject* part = GameObject::Create("Bumper", vehicle);
    joint = part->AddComponent<ConfigurableJoint>();
    auto* detachable = part->AddComponent<DetachableObject>();
    engine->Frame(kFrame);
    return *detachable;
  }

  ConfigurableJoint* joint = nullptr;
};

struct ArmingCase {
  const char* name;
  int knocks;
  float threshold;
};

class DetachableArming : public DetachablePart, public ::testing::WithParamInterface<ArmingCase> {};

TEST_P(DetachableArming, EachKnockArmsTheJointLowerDownToAFloor) {
  DetachableObject& part = Part();
  // A speed of 6 is above the limit of 5, so each knock counts. The threshold starts at 10000 and
  // drops by 2500 a knock down to 2500, where the fifth knock leaves it.
  for (int i = 0; i < GetParam().knocks; ++i) part.OnCollisionEnter(Knock(6));
  EXPECT_EQ(joint->breakForce, GetParam().threshold);
  EXPECT_EQ(joint->breakTorque, GetParam().threshold);
}

INSTANTIATE_TEST_SUITE_P(Knocks, DetachableArming,
                         ::testing::Values(ArmingCase{"First", 1, 10000},
                                           ArmingCase{"Second", 2, 7500},
                                           ArmingCase{"Third", 3, 5000},
                                           ArmingCase{"Fourth", 4, 2500},
                                           ArmingCase{"Fifth", 5, 2500}),
                         CaseName());

struct KnockCase {
  const char* name;
  float speed;
  // The axes the component may loosen. One knock takes a single axis, trying z first, then x, then
  // y; with all three set, z becomes Limited and the others stay Free.
  bool x, y, z;
  ConfigurableJointMotion wantX, wantY, wantZ;
  float threshold;
};

constexpr auto kFree = ConfigurableJointMotion::Free;
constexpr auto kLimited = ConfigurableJointMotion::Limited;

class DetachableKnock : public DetachablePart, public ::testing::WithParamInterface<KnockCase> {};

// The limit is exclusive: 5 leaves the joint alone and 5.01 arms it. A part with no axis to loosen
// is still armed.
TEST_P(DetachableKnock, LoosensOneAxisAndArmsOnlyAboveFive) {
  const KnockCase& row = GetParam();
  DetachableObject& part = Part();
  part.angularXMotion = row.x;
  part.angularYMotion = row.y;
  part.angularZMotion = row.z;
  part.OnCollisionEnter(Knock(row.speed));
  EXPECT_EQ(joint->angularXMotion, row.wantX);
  EXPECT_EQ(joint->angularYMotion, row.wantY);
  EXPECT_EQ(joint->angularZMotion, row.wantZ);
  EXPECT_EQ(joint->breakForce, row.threshold);
  EXPECT_EQ(joint->breakTorque, row.threshold);
}

INSTANTIATE_TEST_SUITE_P(
    Knocks, DetachableKnock,
    ::testing::Values(KnockCase{"ExactlyFiveDoesNothing", 5, 1, 1, 1, kFree, kFree, kFree,
                                kUnbroken},
                      KnockCase{"JustAboveFiveArms", 5.01f, 0, 0, 1, kFree, kFree, kLimited, 10000},
                      KnockCase{"ZBeforeTheOthers", 6, 1, 1, 1, kFree, kFree, kLimited, 10000},
                      KnockCase{"XBeforeY", 6, 1, 1, 0, kLimited, kFree, kFree, 10000},
                      KnockCase{"YAlone", 6, 0, 1, 0, kFree, kLimited, kFree, 10000},
                      KnockCase{"NoAxisStillArms", 6, 0, 0, 0, kFree, kFree, kFree, 10000}),
    CaseName());

TEST_F(DetachablePart, AKnockOnAPartWithoutAJointOnlyTellsTheLogOnce) {
  GameObject* part = GameObject::Create("Mirror");
  auto* detachable = part->AddComponent<DetachableObject>();
  engine->Frame(kFrame);
  // Fast enough to arm a joint if there were one. The breaking power stays at 10000, so the knock
  // has not lowered it, and start and knock together log a single line.
  detachable->OnCollisionEnter(Knock(20));
  EXPECT_EQ(detachable->breakpower, 10000);
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_EQ(Log::Lines()[0].text, "DetachableObject on Mirror has no ConfigurableJoint");
}

struct LossCase {
  const char* name;
  int parts;
  float bar;
};

class DetachableLoss : public DetachablePart, public ::testing::WithParamInterface<LossCase> {};

TEST_P(DetachableLoss, EachLostPartCountsAndTakesASixthOfTheBar) {
  GameObject* vehicle = GameObject::Create("Vehicle");
  for (int i = 0; i < GetParam().parts; ++i) {
    DetachableObject& part = Part(vehicle);
    part.transform().SetLocalPosition(Vector3(0, 0, 2));
    // The vehicle moves after the part is placed on it, so the part's world position becomes (i,
    // 0, 2). Letting go must keep that place and not fall back to the local (0, 0, 2).
    vehicle->transform().SetPosition({float(i), 0, 0});
    // Taken before the break, because the component is gone after the next frame while its object
    // lives on.
    GameObject& object = part.gameObject();
    part.OnJointBreak(1);
    engine->Frame(kFrame);
    EXPECT_EQ(object.transform().parent(), nullptr);
    EXPECT_EQ(object.transform().position(), Vector3(float(i), 0, 2)) << "it keeps its place";
    EXPECT_EQ(object.GetComponent<DetachableObject>(), nullptr);
  }
  EXPECT_EQ(level->vehiclesdemagecount, GetParam().parts);
  EXPECT_NEAR(level->vehiclesdemagebarfilling->fillAmount(), GetParam().bar, 1e-6f);
}

TEST_F(DetachablePart, PanelsShedOnceTheLevelIsOverAreNotCounted) {
  GameObject* vehicle = GameObject::Create("Vehicle");
  // Set before the parts break: they are still shed, but neither the count nor the bar may change.
  level->gameover = true;  // as a wreck leaves it
  Part(vehicle).OnJointBreak(1);
  Part(vehicle).OnJointBreak(1);
  engine->Frame(kFrame);
  EXPECT_EQ(level->vehiclesdemagecount, 0);
  EXPECT_EQ(level->vehiclesdemagebarfilling->fillAmount(), 1);
}

// A lost part takes 0.1667 from a full bar, so one leaves 0.8333 and five leave 0.1665. Six would
// come to -0.0002, which the fill holds at 0, and a seventh adds to the count alone.
INSTANTIATE_TEST_SUITE_P(Parts, DetachableLoss,
                         ::testing::Values(LossCase{"One", 1, 0.8333f},
                                           LossCase{"Five", 5, 0.1665f},
                                           LossCase{"SixEmptyTheBar", 6, 0},
                                           LossCase{"SeventhStillCounts", 7, 0}),
                         CaseName());

class SimulatedPart : public DetachablePart {
 protected:
  // The engine is given a pointer to a member of this class, which is destroyed before the base's
  // members. That is why the destructor lets the engine go first.
  SimulatedPart() { engine->AddSystem(&physics); }
  // The bodies leave the world before it goes.
  ~SimulatedPart() override { engine.reset(); }

  PhysicsWorld physics;
};

// A bumper on a Bullet joint, held to a car that cannot move, pelted by blocks.
TEST_F(SimulatedPart, HardKnocksBreakARealJointAndThePartFallsLoose) {
  GameObject* car = GameObject::Create("Car");
  car->AddComponent<BoxCollider>()->size = Vector3(2, 1, 2);
  car->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* bumper = GameObject::Create("Bumper", car);
  bumper->transform().SetLocalPosition(Vector3(0, 0, 1.5f));
  bumper->AddComponent<BoxCollider>()->size = Vector3(2, 1, 1);
  bumper->AddComponent<Rigidbody>();
  auto* held = bumper->AddComponent<ConfigurableJoint>();
  held->connectedBody = car->GetComponent<Rigidbody>();
  // With all axes locked the bumper starts out rigid, and the half second that follows shows that
  // the joint holds it.
  held->angularXMotion = held->angularYMotion = held->angularZMotion =
      ConfigurableJointMotion::Locked;
  bumper->AddComponent<DetachableObject>()->angularZMotion = true;
  Run(0.5f);
  ASSERT_TRUE(held->connected()) << "the bumper's own weight does not break it";
  // The threshold falls with the knocks, so several blocks may be needed. The loop ends as soon as
  // the bumper has no parent, or after 8 blocks.
  for (int i = 0; i < 8 && bumper->transform().parent(); ++i) {
    GameObject* block = GameObject::Create("Block");
    block->transform().SetPosition({0, 0, 5});
    block->AddComponent<BoxCollider>()->size = Vector3(1.0f);
    auto* body = block->AddComponent<Rigidbody>();
    body->mass = 20;
    body->useGravity = false;
    // The block's front is 2.5 m from the bumper's, so at this speed it strikes after about 0.17
    // s, well within the half second run.
    body->SetVelocity(Vector3(0, 0, -15));
    Run(0.5f);
    // Clears the way for the next block, which starts at the same place.
    Object::Destroy(block);
  }
  ASSERT_EQ(bumper->transform().parent(), nullptr) << "the joint broke and the part let go";
  EXPECT_EQ(bumper->GetComponent<ConfigurableJoint>(), nullptr);
  EXPECT_EQ(bumper->GetComponent<DetachableObject>(), nullptr);
  EXPECT_EQ(level->vehiclesdemagecount, 1);
  EXPECT_NEAR(level->vehiclesdemagebarfilling->fillAmount(), 0.8333f, 1e-6f);
  // Measured after the part came loose. A free fall from rest covers about 1.2 m in half a second
  // at 9.81 m/s², so a drop of 0.5 m leaves room.
  const float loose = bumper->transform().position().y;
  Run(0.5f);
  EXPECT_LT(bumper->transform().position().y, loose - 0.5f) << "it falls on its own";
}

}  // namespace
}  // namespace ringroad
