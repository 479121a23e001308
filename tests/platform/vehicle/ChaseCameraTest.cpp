/*
 * Puts a ChaseCamera behind a car and checks its place, field of view, fading of obstacles and
 * speed lines after stretches of simulated time. The camera gets its target through SetTarget and
 * then follows by itself as Run advances the world. A solid wall makes it move closer, whereas a
 * passing car or a trigger is faded and leaves its distance alone.
 */
#include "VehicleWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/ChaseCamera.h"

namespace ringroad {
namespace {

using ChaseCameraTest = VehicleWorld;

TEST_F(ChaseCameraTest, FollowsBehindAndWidensWithSpeedUntilItsTargetIsCleared) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0}, 90);
  GameObject* object = GameObject::Create("Main Camera");
  auto* camera = object->AddComponent<Camera>();
  auto* chase = object->AddComponent<ChaseCamera>();
  chase->SetTarget(car);
  Run(0.5f);
  // The car's forward direction times the resting distance, taken back from the car, gives the
  // spot the camera should settle at, with the height added separately.
  const Vector3 behind = car->transform().position() - car->transform().forward() * chase->distance;
  EXPECT_NEAR(object->transform().position().x, behind.x, 0.1f);
  EXPECT_NEAR(object->transform().position().y, behind.y + chase->height, 0.1f);
  EXPECT_GT(glm::dot(object->transform().forward(), car->transform().forward()), 0.9f)
      << "it looks the way the car goes";
  EXPECT_NEAR(camera->fieldOfView, chase->fieldOfView, 0.5f);

  car->input.throttle = 1;
  Run(8);
  EXPECT_GT(camera->fieldOfView, chase->fieldOfView + 5);
  const float gap = glm::length(object->transform().position() - car->transform().position());
  // At speed the camera may trail further back than at rest, but by less than double.
  EXPECT_LT(gap, 2 * chase->distance) << "keeps up";

  chase->SetTarget(nullptr);
  const Vector3 left = object->transform().position();
  Run(1);
  // Without a target the camera must not drift at all, hence the exact comparison.
  EXPECT_EQ(object->transform().position(), left);
  EXPECT_EQ(chase->target(), nullptr);
}

TEST_F(ChaseCameraTest, DrawsInBeforeAWallBehindTheCarRatherThanLookThroughIt) {
  // Square on, and at a slant that a gap kept along the camera's ray alone would cut into.
  for (const float yaw : {0.0f, 50.0f}) {
    VehicleController* car = Vehicle("Sparrow", {0, 0, 0}, 90);  // facing +X
    // Half a unit thick and centred on x -4, the wall has its near face at -3.75 when square on,
    // the limit checked below.
    GameObject* wall = Wall("Wall", {-4, 2, 0}, {0.5f, 6, 20});
    wall->transform().SetLocalRotation(EulerDegrees({0, yaw, 0}));
    GameObject* object = GameObject::Create("Main Camera");
    const Camera* camera = object->AddComponent<Camera>();
    object->AddComponent<ChaseCamera>()->SetTarget(car);
    Run(0.5f);
    const Vector3 at = object->transform().position();
    EXPECT_GT(at.x, -3.75f) << "in front of the wall at " << yaw;
    EXPECT_LT(at.x, car->transform().position().x) << "still behind at " << yaw;
    // A sphere as large as the near plane's distance must not touch the wall. Only the wall's
    // collider is counted, because others may lie within reach.
    const std::vector<Collider*> touching = Physics::OverlapSphere(at, camera->nearClipPlane);
    EXPECT_EQ(std::count(touching.begin(), touching.end(), wall->GetComponent<BoxCollider>()), 0)
        << "the near plane stays clear of the wall at " << yaw;
    for (GameObject* gone : {&car->gameObject(), wall, object}) GameObject::Destroy(gone);
    // Lets a frame pass after the destruction before the next angle builds its scene in the same
    // place.
    Run(kFrame);
  }
}

TEST_F(ChaseCameraTest, DrawsWhatComesBetweenItAndTheCarSeeThroughUntilItHasPassed) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0}, 90);  // facing +X
  GameObject* passing = GameObject::Create("Passing Car");
  passing->transform().SetLocalPosition({-3, 1.5f, 0});
  // Kinematic, so gravity does not pull it out of the camera's view of the car.
  passing->AddComponent<Rigidbody>()->isKinematic = true;
  passing->AddComponent<BoxCollider>()->size = {1, 3, 3};
  auto* body = passing->AddComponent<MeshRenderer>();
  // The wheel has no collider of its own and can only fade along with its parent.
  auto* wheel = GameObject::Create("Wheel", passing)->AddComponent<MeshRenderer>();
  GameObject* ring = GameObject::Create("Ring");
  ring->transform().SetLocalPosition({-4.5f, 2, 0});
  auto* loop = ring->AddComponent<BoxCollider>();
  loop->size = {0.5f, 3, 3};
  // A trigger blocks nothing physically but still hides the car, so it has to fade too.
  loop->isTrigger = true;
  auto* ringLook = ring->AddComponent<MeshRenderer>();
  GameObject* object = GameObject::Create("Main Camera");
  object->AddComponent<Camera>();
  auto* chase = object->AddComponent<ChaseCamera>();
  chase->SetTarget(car);
  Run(0.5f);
  EXPECT_LT(object->transform().position().x, -3) << "a moving car does not draw it in";
  EXPECT_LT(body->fade, 0.5f);
  EXPECT_EQ(wheel->fade, body->fade) << "all of the occluder fades";
  EXPECT_EQ(ringLook->fade, body->fade) << "a pickup in the way fades as well";
  // The followed car is in view as well, yet each of its own parts has to stay solid.
  for (const MeshRenderer* own : car->gameObject().GetComponentsInChildren<MeshRenderer>()) {
    EXPECT_EQ(own->fade, 1) << own->gameObject().name();
  }

  passing->transform().SetLocalPosition({-3, 1.5f, 20});
  Run(1);
  EXPECT_EQ(body->fade, 1) << "solid again once out of the way";
  // Now the camera sits inside the box instead of behind it, and the box has to be recognised as
  // an obstacle all the same.
  passing->transform().SetLocalPosition(object->transform().position());
  Run(0.5f);
  EXPECT_LT(body->fade, 0.5f) << "the camera inside it sees through it too";
}

TEST_F(ChaseCameraTest, SpeedLinesRunWhileNitroBurns) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0});
  GameObject* object = GameObject::Create("Main Camera");
  object->AddComponent<Camera>();
  auto* chase = object->AddComponent<ChaseCamera>();
  auto* lines = GameObject::Create("Speed Lines", object)->AddComponent<ParticleSystem>();
  // With automatic playing off, only the chase camera can start the lines.
  lines->playOnAwake = false;
  chase->speedLines = lines;
  chase->SetTarget(car);
  car->input.throttle = 1;
  Run(0.5f);
  // Throttle alone must not start them; they depend on the nitro.
  EXPECT_FALSE(lines->isPlaying());
  car->input.nitro = true;
  Run(0.5f);
  // Confirms that the nitro really burns, so a failure on the next line points at the camera and
  // not at the car.
  ASSERT_TRUE(car->nitroActive());
  EXPECT_TRUE(lines->isPlaying());
  car->input.nitro = false;
  Run(0.2f);
  EXPECT_FALSE(lines->isPlaying());
}

}  // namespace
}  // namespace ringroad
