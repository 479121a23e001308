#include <gtest/gtest.h>

#include "course/DriveEffects.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"

namespace ringroad {
namespace {

TEST(DriveEffectsTest, TheHandbrakeSmokesOnlyAtSpeedAndTheFlameWaitsForNitro) {
  Engine engine;
  engine.BeginConstruction();
  GameObject* car = GameObject::Create("Car");
  auto* vehicle = car->AddComponent<VehicleController>();
  auto* flame = GameObject::Create("Flame", car)->AddComponent<ParticleSystem>();
  auto* smoke = GameObject::Create("Smoke", car)->AddComponent<ParticleSystem>();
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
  vehicle->input.handbrake = false;
  engine.Frame(1.0f / 60);
  EXPECT_FALSE(smoke->isPlaying());
}

}  // namespace
}  // namespace ringroad
