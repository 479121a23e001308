#include "VehicleWorld.h"
#include "platform/core/SceneManager.h"
#include "platform/vehicle/AiDriver.h"

namespace ringroad {
namespace {

class AiDriverTest : public VehicleWorld {
 public:
  ~AiDriverTest() override { AiDriver::SetRaceOver(false); }

  AiDriver* Opponent(const std::string& name, const Vector3& position, GameObject* target,
                     float yawDegrees = 0) {
    auto* driver = Vehicle(name, position, yawDegrees)->gameObject().AddComponent<AiDriver>();
    driver->target = target;
    return driver;
  }

  float Distance(const Component& a, const GameObject& b) {
    return glm::length(a.transform().position() - b.transform().position());
  }
};

TEST_F(AiDriverTest, EachClassFindsItsWayRoundAWallToTheTarget) {
  for (const char* name : {"Sparrow", "Bigfoot", "Brute"}) {
    GameObject* target = Wall("Target", {0, 1, 60}, {2, 2, 2});
    GameObject* wall = Wall("Wall", {0, 1.5f, 30}, {24, 3, 1});
    AiDriver* driver = Opponent(name, {0, 0, 0}, target);
    EXPECT_GT(RunUntil(15, [&] { return Distance(*driver, *target) < 6; }), 0) << name;
    Object::Destroy(&driver->gameObject());
    Object::Destroy(target);
    Object::Destroy(wall);
    Run(0.1f);
  }
}

TEST_F(AiDriverTest, NoseToAWallItBacksOutAndGoesRound) {
  GameObject* target = Wall("Target", {0, 1, 40}, {2, 2, 2});
  Wall("Wall", {0, 1.5f, 4}, {40, 3, 1});
  AiDriver* driver = Opponent("Brute", {3, 0, 0}, target);
  auto* car = driver->GetComponent<VehicleController>();
  float backed = 0;
  EXPECT_GT(RunUntil(25,
                     [&] {
                       backed = std::min(backed, car->forwardSpeed());
                       return Distance(*driver, *target) < 6;
                     }),
            0);
  EXPECT_LT(backed, -5) << "it reversed to get clear";
}

TEST_F(AiDriverTest, WithoutATargetItHuntsThePlayersCar) {
  VehicleController* player = Vehicle("Sparrow", {-30, 0, 50});
  player->isPlayerCar = true;
  AiDriver* driver = Opponent("Brute", {0, 0, 0}, nullptr);
  EXPECT_GT(RunUntil(15, [&] { return Distance(*driver, player->gameObject()) < 6; }), 0);
  EXPECT_EQ(driver->target.Get(), &player->gameObject());
}

TEST_F(AiDriverTest, AnOverturnedOpponentPutsItselfBackOnItsWheels) {
  GameObject* target = Wall("Target", {0, 1, 60}, {2, 2, 2});
  AiDriver* driver = Opponent("Brute", {0, 1, 0}, target);
  auto* car = driver->GetComponent<VehicleController>();
  car->transform().localRotation = EulerDegrees({0, 0, 180});
  Run(1);
  ASSERT_TRUE(car->IsUpsideDown());
  EXPECT_GT(RunUntil(4, [&] { return !car->IsUpsideDown() && car->WheelsOnGround() == 4; }), 0);
  EXPECT_GT(RunUntil(15, [&] { return Distance(*driver, *target) < 6; }), 0) << "and drives on";
}

TEST_F(AiDriverTest, OnceTheRaceIsOverOpponentsStopUntilTheNextSceneLoads) {
  GameObject* target = Wall("Target", {0, 1, 300}, {2, 2, 2});
  AiDriver* driver = Opponent("Sparrow", {0, 0, 0}, target);
  auto* car = driver->GetComponent<VehicleController>();
  Run(4);
  ASSERT_GT(car->currentSpeed, 60);
  AiDriver::SetRaceOver(true);
  Run(1.0f / 60);
  EXPECT_EQ(car->input.throttle, 0);
  EXPECT_EQ(car->input.brake, 0);
  Run(5);
  EXPECT_LT(car->currentSpeed, 1);
  EXPECT_TRUE(AiDriver::raceOver());

  SceneManager::AddToBuild({"Next race", {}, [] {}});
  SceneManager::LoadScene("Next race");
  Run(1.0f / 60);
  EXPECT_FALSE(AiDriver::raceOver());
}

}  // namespace
}  // namespace ringroad
