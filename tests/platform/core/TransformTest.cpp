/*
 * Checks the transform's geometry against placements worked out by hand: Euler angles, turning
 * about a world point, changing parents and refusing cycles. The objects need a live engine, so
 * each test gets a fresh one from the fixture.
 */
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace ringroad {
namespace {

// Compares by distance, since rotations leave small rounding errors. A NaN fails as well, because
// no comparison with it is true.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_LT(glm::distance(actual, expected), 1e-4f)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class TransformTest : public ::testing::Test {
 protected:
  Transform& Make(const char* name) { return GameObject::Create(name)->transform(); }
  Engine engine;
};

TEST_F(TransformTest, EulerAnglesRoundTripAndTurnAsEnginesDo) {
  // Angles are read back in the range from 0 up to 360, so 330 must not return as -30. The pitches
  // avoid 90 degrees, where yaw and roll can no longer be told apart.
  const Vector3 angles[] = {{0, 0, 0}, {10, 20, 30}, {45, 180, 270}, {330, 300, 10}, {80, 5, 355}};
  Transform& t = Make("T");
  for (const Vector3& degrees : angles) {
    t.SetLocalEulerAngles(degrees);
    ExpectNear(t.localEulerAngles(), degrees);
  }
  ExpectNear(EulerDegrees({0, 90, 0}) * Vector3(0, 0, 1), {1, 0, 0});
  ExpectNear(EulerDegrees({90, 0, 0}) * Vector3(0, 0, 1), {0, -1, 0});
  ExpectNear(EulerDegrees({0, 0, 90}) * Vector3(1, 0, 0), {0, 1, 0});
  t.SetLocalEulerAngles({0, 90, 0});
  t.Rotate({1, 0, 0}, 90);  // about the object's own axes, so its nose now points down
  ExpectNear(t.forward(), {0, -1, 0});
}

TEST_F(TransformTest, RotatingAroundAWorldPointSwingsAndTurnsTheObjectUnderItsParent) {
  Transform& stand = Make("Stand");
  stand.SetLocalPosition({5, 0, 0});
  stand.SetLocalEulerAngles({0, 90, 0});
  Transform& camera = Make("Camera");
  camera.SetParent(&stand, false);
  camera.SetLocalPosition({0, 2, -4});  // world (1, 2, 0), looking along world +X
  // The camera stands at (-4, 2, 0) from the pivot. A quarter turn about Y takes -4 on X to +4 on
  // Z, giving (0, 2, 4) and so (5, 2, 4) in the world.
  camera.RotateAround({5, 0, 0}, {0, 1, 0}, 90);
  ExpectNear(camera.position(), {5, 2, 4});
  ExpectNear(camera.forward(), {0, 0, -1});
  camera.RotateAround({5, 0, 0}, {0, 1, 0}, -90);
  ExpectNear(camera.position(), {1, 2, 0});
  ExpectNear(camera.forward(), {1, 0, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessToldOtherwise) {
  Transform& car = Make("Car");
  car.SetLocalPosition({10, 0, 0});
  car.SetLocalEulerAngles({0, 90, 0});
  car.SetLocalScale(Vector3(2));
  Transform& wheel = Make("Wheel");
  wheel.SetLocalPosition({10, 0, 2});

  wheel.SetParent(&car);
  ExpectNear(wheel.position(), {10, 0, 2});
  // The wheel is (0, 0, 2) from the car. Undoing the car's quarter turn gives (-2, 0, 0), and
  // undoing its scale of 2 gives (-1, 0, 0).
  ExpectNear(wheel.localPosition(), {-1, 0, 0});
  ExpectNear(wheel.forward(), {0, 0, 1});
  ExpectNear(car.TransformPoint(car.InverseTransformPoint({3, 4, 5})), {3, 4, 5});

  Transform& flag = Make("Flag");
  flag.SetLocalPosition({0, 1, 0});
  // With false the local (0, 1, 0) is kept, so the car's scale doubles it and its position adds 10
  // on X: the flag jumps to (10, 2, 0).
  flag.SetParent(&car, false);
  ExpectNear(flag.position(), {10, 2, 0});
  wheel.SetParent(nullptr);
  ExpectNear(wheel.position(), {10, 0, 2});
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnAncestor) {
  Transform& root = Make("Root");
  Transform& child = Make("Child");
  child.SetParent(&root);
  // Both this and the next call would close a loop, on which a walk up the parents would never
  // end. They are ignored and the existing link stays.
  root.SetParent(&child);
  root.SetParent(&root);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(child.parent(), &root);
  EXPECT_TRUE(child.IsChildOf(root));
  EXPECT_FALSE(root.IsChildOf(child));
  EXPECT_EQ(root.Find("Child"), &child);
  EXPECT_EQ(root.Find("Nobody"), nullptr);
}

}  // namespace
}  // namespace ringroad
