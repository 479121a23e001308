/*
 * Checks when a car's smoke, nitro flame and skid marks appear. The first test sets the handbrake
 * and speed by hand and runs single frames. The others drive a simulated car up to speed, then
 * steer or brake it and look at its side slip and at the marks left on the ground.
 */
#include <gtest/gtest.h>

#include "course/DriveEffects.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWorld.h"

namespace ringroad {
namespace {

TEST(DriveEffectsTest, TheHandbrakeSmokesOnlyAtSpeedAndTheFlameWaitsForNitro) {
  Engine engine;
  engine.BeginConstruction();
  GameObject* car = GameObject::Create("Car");
  auto* vehicle = car->AddComponent<VehicleController>();
  auto* flame = GameObject::Create("Flame", car)->AddComponent<ParticleSystem>();
  auto* smoke = GameObject::Create("Smoke", car)->AddComponent<ParticleSystem>();
  // Both start still, so playing can be put down to the effects component.
  flame->playOnAwake = smoke->playOnAwake = false;
  auto* effects = car->AddComponent<DriveEffects>();
  effects->nitroFlame = flame;
  effects->tyreSmoke = smoke;
  engine.EndConstruction();

  vehicle->input.handbrake = true;
  vehicle->currentSpeed = 5;
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(smoke->isPlaying()) << "too slow to slide";
  vehicle->currentSpeed = 40;
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(smoke->isPlaying());
  EXPECT_FALSE(flame->isPlaying()) << "no nitro burning";
  // The speed stays at 40, so letting go of the handbrake is what stops the smoke.
  vehicle->input.handbrake = false;
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(smoke->isPlaying());
}

class DrivenEffectsTest : public VehicleWorld {
 protected:
  DrivenEffectsTest() {
    car = Vehicle("Sparrow", {0, 0, 0});
    marks = GameObject::Create("Marks")->AddComponent<SkidMarks>();
    effects = car->gameObject().AddComponent<DriveEffects>();
    effects->skidMarks = marks;
    car->input.throttle = 1;
    // Three seconds of full throttle give the car speed before a test steers or brakes, and the
    // throttle stays on afterwards.
    Run(3);
  }

  VehicleController* car = nullptr;
  SkidMarks* marks = nullptr;
  DriveEffects* effects = nullptr;
};

TEST_F(DrivenEffectsTest, AGrippingCarLeavesNoMarks) {
  car->input.steer = 0.3f;
  Run(2);
  EXPECT_LT(effects->sideSlip(), effects->driftSlip);
  EXPECT_EQ(marks->markCount(), 0);
}

TEST_F(DrivenEffectsTest, TheHandbrakeMarksTheGroundBehindTheRearWheels) {
  car->input.handbrake = true;
  car->input.steer = 1;
  Run(0.5f);
  ASSERT_GT(marks->markCount(), 0);
  const SkidMarks::Mark& newest = marks->MarkAt(marks->markCount() - 1);
  EXPECT_NEAR(newest.corners[2].y, 0, 0.1f) << "on the ground";
  // The last wheel is taken as a rear one. Heights are left out of the distance, since the pose is
  // the wheel's and the mark lies on the ground.
  const Vector3 rear = car->WheelPose(car->WheelCount() - 1).position;
  EXPECT_LT(glm::distance(Vector3(newest.corners[2].x, 0, newest.corners[2].z),
                          Vector3(rear.x, 0, rear.z)),
            1.5f)
      << "right behind a rear wheel";
}

TEST_F(DrivenEffectsTest, ADriftPastTheSlipThresholdMarksTheGround) {
  // Lowered so that full steering without the handbrake slips enough to count as a drift.
  effects->driftSlip = 0.5f;
  car->input.steer = 1;
  Run(1);
  EXPECT_GT(effects->sideSlip(), effects->driftSlip);
  EXPECT_GT(marks->markCount(), 0);
}

}  // namespace
}  // namespace ringroad
