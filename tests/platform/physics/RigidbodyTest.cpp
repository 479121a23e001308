/*
 * Exercises rigid bodies through the stepped world: switching between kinematic and dynamic,
 * explosion impulses, and repeatability. The first two tests use the shared scene and read
 * velocities straight after an impulse, before any step has changed them. The last builds its own
 * engine and world twice through DropBoxes and compares the resting places bit by bit.
 */
#include <cstring>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace ringroad {
namespace {

using RigidbodyTest = PhysicsScene;

TEST_F(RigidbodyTest, AKinematicBodyIgnoresForcesAndFollowsItsTransformUntilReleased) {
  GameObject* crate = Object("Crate", Vector3(0, 5, 0));
  AddBox(crate, Vector3(1.0f));
  // Added directly because AddBody would switch gravity off, and the test needs gravity on to show
  // that a kinematic body ignores it.
  auto* body = crate->AddComponent<Rigidbody>();
  body->SetKinematic(true);
  for (int i = 0; i < 10; ++i) {
    body->AddForce(Vector3(0, 1000, 0), ForceMode::Impulse);
    Step();
  }
  EXPECT_EQ(crate->transform().position(), Vector3(0, 5, 0)) << "no force and no gravity";

  crate->transform().SetLocalPosition(Vector3(3, 5, 0));
  Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(3, 10, 0), Vector3(0, -1, 0), 10, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Crate");

  body->SetKinematic(false);
  body->AddForce(Vector3(0, 10, 0), ForceMode::Impulse);
  // At the default mass of 1, the impulse of 10 gives 10 m/s; had the ten earlier impulses been
  // stored, they would show up here.
  EXPECT_NEAR(body->velocity().y, 10.0f, 1e-4f);
  Step(5);
  EXPECT_GT(crate->transform().position().y, 5.5f);
}

TEST_F(RigidbodyTest, AnExplosionPushesOnlyBodiesWithinItsRadiusAndWeakensWithDistance) {
  std::vector<Rigidbody*> bodies;
  for (float x : {2.0f, 4.0f, 9.0f}) {
    GameObject* crate = Object("Crate", Vector3(x, 0, 0));
    AddBox(crate, Vector3(1.0f));
    bodies.push_back(AddBody(crate));
  }
  Step();
  EXPECT_EQ(Physics::OverlapSphere(Vector3(0.0f), 5).size(), 2u);

  for (Rigidbody* body : bodies) {
    // The push falls off linearly with distance: 100 * (1 - 1.5/5) = 70 and 100 * (1 - 3.5/5) =
    // 30, each on a mass of 1.
    body->AddExplosionForce(100, Vector3(0.0f), 5, 0, ForceMode::Impulse);
  }
  // Measured to the nearest face: 1.5 and 3.5 of 5, the third box is beyond.
  EXPECT_NEAR(bodies[0]->velocity().x, 70.0f, 1e-3f);
  EXPECT_NEAR(bodies[1]->velocity().x, 30.0f, 1e-3f);
  EXPECT_EQ(bodies[2]->velocity(), Vector3(0.0f));

  bodies[1]->SetVelocity(Vector3(0.0f));
  // The 200 lowers only the point the push comes from. Strength still goes by the real centre, so
  // it stays 30, now aimed almost straight up; measured from 200 below, the body would be out of
  // reach.
  bodies[1]->AddExplosionForce(100, Vector3(0.0f), 5, 200, ForceMode::Impulse);
  EXPECT_GT(bodies[1]->velocity().y, 29.0f) << "an explosion far below lifts more than it throws";
}

// Drops a few turned boxes on a ground and returns where they end up.
std::vector<Vector3> DropBoxes() {
  Engine engine;
  PhysicsWorld physics;
  engine.AddSystem(&physics);
  AddBox(GameObject::Create("Ground"), Vector3(40, 1, 40));
  std::vector<GameObject*> boxes;
  for (int i = 0; i < 8; ++i) {
    GameObject* box = GameObject::Create("Box");
    box->transform().SetLocalPosition(Vector3(0.3f * i, 2.0f + 1.1f * i, 0.2f * i));
    box->transform().SetLocalRotation(EulerDegrees(Vector3(17.0f * i, 29.0f * i, 5.0f)));
    AddBox(box, Vector3(1.0f));
    box->AddComponent<Rigidbody>();
    boxes.push_back(box);
  }
  for (int i = 0; i < 150; ++i) engine.Frame(Time::kFixedDeltaTime);
  std::vector<Vector3> positions;
  for (GameObject* box : boxes) positions.push_back(box->transform().position());
  return positions;
}

TEST(PhysicsDeterminism, TheSameSceneRunsTheSameWay) {
  const std::vector<Vector3> first = DropBoxes();
  const std::vector<Vector3> second = DropBoxes();
  ASSERT_EQ(first.size(), second.size());
  // Compares raw bytes with no tolerance, so even a last-bit difference fails; the size check
  // above keeps the read within both arrays.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
  // The ground's top is at 0.5 and a box's half size is 0.5, so a box lying flat rests at about
  // 1.0; the rest is slack for contact.
  for (const Vector3& position : first) EXPECT_GT(position.y, 0.9f) << "resting on the ground";
  // It started at 2 + 1.1 * 7 = 9.7.
  EXPECT_LT(first.back().y, 5.0f) << "the top box fell";
}

}  // namespace
}  // namespace ringroad
