/*
 * Joins a bumper to a car and checks that the joint holds in motion, breaks under a blow when its
 * limit is low and survives the same blow when its limit is high. SetUp gives both parts a body of
 * their own, although the bumper is also the car's child, and puts a ContactLog on the bumper to
 * record breaks. The two hit tests set their limits before Throw, then step long enough for the
 * block to arrive.
 */
#include "PhysicsScene.h"
#include "platform/physics/ConfigurableJoint.h"

namespace ringroad {
namespace {

class JointTest : public PhysicsScene {
 protected:
  void SetUp() override {
    car = Object("Car", Vector3(0.0f));
    AddBox(car, Vector3(2, 1, 2));
    AddBody(car, 10);
    bumper = Object("Bumper", Vector3(0, 0, 1.5f), car);
    AddBox(bumper, Vector3(2, 1, 1));
    AddBody(bumper);
    joint = bumper->AddComponent<ConfigurableJoint>();
    joint->connectedBody = car->GetComponent<Rigidbody>();
    joint->angularXMotion = joint->angularYMotion = joint->angularZMotion =
        ConfigurableJointMotion::Locked;
    log = bumper->AddComponent<ContactLog>();
  }

  // A heavy block thrown at the bumper from ahead.
  void Throw() {
    GameObject* block = Object("Block", Vector3(0, 0, 6));
    AddBox(block, Vector3(1.0f));
    AddBody(block, 5)->SetVelocity(Vector3(0, 0, -20));
  }

  GameObject* car = nullptr;
  GameObject* bumper = nullptr;
  ConfigurableJoint* joint = nullptr;
  ContactLog* log = nullptr;
};

TEST_F(JointTest, AJointHoldsThePartToItsBody) {
  car->GetComponent<Rigidbody>()->SetVelocity(Vector3(3, 0, 0));
  Step(25);
  EXPECT_TRUE(joint->connected());
  // Measured in the car's own space, so a turn of the whole pair does not count as slip.
  const Vector3 held = car->transform().InverseTransformPoint(bumper->transform().position());
  EXPECT_NEAR(glm::length(held - Vector3(0, 0, 1.5f)), 0, 0.01f);
  // Only the car is given speed: 10 kg at 3 m/s shared by 11 kg is about 2.7 m/s, or some 1.36 m
  // in 25 steps.
  EXPECT_GT(car->transform().position().x, 1.0f) << "the pair moved off together";
}

TEST_F(JointTest, AWeakJointBreaksUnderAHitTellsItsObjectOnceAndIsGone) {
  joint->breakForce = 50;
  Step(3);
  ASSERT_TRUE(joint->connected()) << "nothing pulls on it yet";
  Throw();
  Step(30);
  ASSERT_EQ(log->jointBreaks.size(), 1u);
  EXPECT_GT(log->jointBreaks[0], 50.0f);
  // The break removes the component, so the test asks the bumper for it instead of going through
  // the joint pointer.
  EXPECT_EQ(bumper->GetComponent<ConfigurableJoint>(), nullptr);
  EXPECT_GT(glm::length(bumper->transform().position() - car->transform().position() -
                        Vector3(0, 0, 1.5f)),
            0.05f)
      << "the loose part moves on its own";
}

TEST_F(JointTest, AStrongJointSurvivesTheSameHit) {
  joint->breakForce = 1e7f;
  // The angular axes are locked too, so the blow can load the joint with torque as well as force,
  // and both limits are raised.
  joint->breakTorque = 1e7f;
  Throw();
  Step(30);
  EXPECT_TRUE(log->jointBreaks.empty());
  EXPECT_TRUE(joint->connected());
}

}  // namespace
}  // namespace ringroad
