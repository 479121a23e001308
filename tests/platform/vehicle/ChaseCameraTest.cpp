#include "VehicleWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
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
  EXPECT_LT(gap, 2 * chase->distance) << "keeps up";

  chase->SetTarget(nullptr);
  const Vector3 left = object->transform().position();
  Run(1);
  EXPECT_EQ(object->transform().position(), left);
  EXPECT_EQ(chase->target(), nullptr);
}

TEST_F(ChaseCameraTest, DrawsInBeforeAWallBehindTheCarRatherThanLookThroughIt) {
  VehicleController* car = Vehicle("Sparrow", {0, 0, 0}, 90);  // facing +X
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().localPosition = {-3, 2, 0};
  wall->AddComponent<BoxCollider>()->size = {0.5f, 6, 20};
  GameObject* object = GameObject::Create("Main Camera");
  object->AddComponent<Camera>();
  object->AddComponent<ChaseCamera>()->SetTarget(car);
  Run(0.5f);
  EXPECT_GT(object->transform().position().x, -2.75f) << "in front of the wall";
  EXPECT_LT(object->transform().position().x, car->transform().position().x) << "still behind";
}

}  // namespace
}  // namespace ringroad
