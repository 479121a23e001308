/*
 * Lets AI opponents drive in a simulated world and judges them by where they get to, how fast they
 * go and which controls they press. VehicleWorld supplies the cars, the walls and the clock, and
 * the fixture adds a driver to a car and gives it a target. A test sets up the scene, advances it
 * with Run or RunUntil and then reads the car's VehicleController.
 */
#include "VehicleWorld.h"
#include "platform/core/SceneManager.h"
#include "platform/vehicle/AiDriver.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

class AiDriverTest : public VehicleWorld {
 public:
  ~AiDriverTest() override {
    // Both settings are static and would otherwise carry over into the next test.
    AiDriver::SetRaceOver(false);
    AiDriver::SetRammerLimit(0);
  }

  // A null target is allowed: the driver then looks for the player's car itself.
  AiDriver* Opponent(const std::string& name, const Vector3& position, GameObject* target,
                     float yawDegrees = 0) {
    auto* driver = Vehicle(name, position, yawDegrees)->gameObject().AddComponent<AiDriver>();
    driver->target = target;
    return driver;
  }

  // Measured between the objects' origins, not their surfaces, so a limit of 6 leaves room for the
  // car's own length and the target's box.
  float Distance(const Component& a, const GameObject& b) {
    return glm::length(a.transform().position() - b.transform().position());
  }
};

TEST_F(AiDriverTest, EachClassFindsItsWayRoundAWallToTheTarget) {
  for (const char* name : {"Sparrow", "Bigfoot", "Brute"}) {
    GameObject* target = Wall("Target", {0, 1, 60}, {2, 2, 2});
    // The wall spans x -12 to 12 right across the straight line to the target, so the car has to
    // leave that line to arrive.
    GameObject* wall = Wall("Wall", {0, 1.5f, 30}, {24, 3, 1});
    AiDriver* driver = Opponent(name, {0, 0, 0}, target);
    EXPECT_GT(RunUntil(15, [&] { return Distance(*driver, *target) < 6; }), 0) << name;
    // Clears the scene so that the next class starts from the same spot with nothing in its way
    // but its own wall.
    Object::Destroy(&driver->gameObject());
    Object::Destroy(target);
    Object::Destroy(wall);
    Run(0.1f);
  }
}

TEST_F(AiDriverTest, NoseToAWallItBacksOutAndGoesRound) {
  GameObject* target = Wall("Target", {0, 1, 40}, {2, 2, 2});
  // The near face is at z 3.5, just ahead of the car, and the wall reaches 20 to either side,
  // leaving little room to turn without reversing first.
  Wall("Wall", {0, 1.5f, 4}, {40, 3, 1});
  AiDriver* driver = Opponent("Brute", {3, 0, 0}, target);
  auto* car = driver->GetComponent<VehicleController>();
  float backed = 0;
  EXPECT_GT(RunUntil(25,
                     [&] {
                       // The condition also records the lowest forward speed seen on the way;
                       // negative means backwards.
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
  // The driver filled in the target itself, since it was created with none.
  EXPECT_EQ(driver->target.Get(), &player->gameObject());
}

TEST_F(AiDriverTest, AnOverturnedOpponentPutsItselfBackOnItsWheels) {
  GameObject* target = Wall("Target", {0, 1, 60}, {2, 2, 2});
  AiDriver* driver = Opponent("Brute", {0, 1, 0}, target);
  auto* car = driver->GetComponent<VehicleController>();
  car->transform().SetLocalRotation(EulerDegrees({0, 0, 180}));
  Run(1);
  // Makes sure the car really lies on its roof after a second, or the recovery below would prove
  // nothing.
  ASSERT_TRUE(car->IsUpsideDown());
  EXPECT_GT(RunUntil(4, [&] { return !car->IsUpsideDown() && car->WheelsOnGround() == 4; }), 0);
  EXPECT_GT(RunUntil(15, [&] { return Distance(*driver, *target) < 6; }), 0) << "and drives on";
}

TEST_F(AiDriverTest, OnceTheRaceIsOverOpponentsStopUntilTheNextSceneLoads) {
  // Far enough away that the car is still at speed after 4 seconds, with a run to be cut short.
  GameObject* target = Wall("Target", {0, 1, 300}, {2, 2, 2});
  AiDriver* driver = Opponent("Sparrow", {0, 0, 0}, target);
  auto* car = driver->GetComponent<VehicleController>();
  Run(4);
  ASSERT_GT(car->currentSpeed, 60);
  AiDriver::SetRaceOver(true);
  Run(1.0f / 60);
  EXPECT_EQ(car->input.throttle, 0);
  // The brake is released too: held on, it would drive a stopped car backwards.
  EXPECT_EQ(car->input.brake, 0);
  Run(5);
  EXPECT_LT(car->currentSpeed, 1);
  EXPECT_TRUE(AiDriver::raceOver());

  SceneManager::AddToBuild({"Next race", {}, [] {}});
  SceneManager::LoadScene("Next race");
  Run(1.0f / 60);
  EXPECT_FALSE(AiDriver::raceOver());
}

TEST_F(AiDriverTest, ItHoldsStillUntilItsReleaseDelayHasPassed) {
  GameObject* target = Wall("Target", {0, 1, 60}, {2, 2, 2});
  AiDriver* driver = Opponent("Brute", {0, 0, 0}, target);
  driver->releaseDelay = 2;
  auto* car = driver->GetComponent<VehicleController>();
  // The two looks, at 1.5 and 3 seconds, fall on either side of the delay of 2.
  Run(1.5f);
  EXPECT_LT(car->currentSpeed, 1);
  EXPECT_TRUE(car->input.handbrake);
  Run(1.5f);
  EXPECT_GT(car->currentSpeed, 5);
}

struct LimitCase {
  const char* name;
  // 0 stands for no limit, so all three ram.
  int limit;
  int ramming;  // of three opponents near the target
};

class RammerLimit : public AiDriverTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RammerLimit, OnlyTheNearestRamWhileTheOthersWaitNearby) {
  AiDriver::SetRammerLimit(GetParam().limit);
  GameObject* target = Wall("Target", {0, 1, 0}, {2, 2, 2});
  std::vector<AiDriver*> drivers;
  for (int i = 0; i < 3; ++i) {
    const auto at = static_cast<float>(i);
    // Places the cars at {-6, -8}, {0, -12} and {6, -16} in x and z, about 10, 12 and 17 from the
    // target, so a lower index is always nearer and i < ramming names the cars expected to ram.
    drivers.push_back(Opponent("Brute", {6 * at - 6, 0, -8 - 4 * at}, target));
  }
  Run(0.5f);
  for (int i = 0; i < 3; ++i) {
    const VehicleInput& input = drivers[i]->GetComponent<VehicleController>()->input;
    EXPECT_EQ(input.throttle > 0, i < GetParam().ramming) << i;
    EXPECT_EQ(input.handbrake, i >= GetParam().ramming) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Limits, RammerLimit,
                         ::testing::Values(LimitCase{"NoLimit", 0, 3}, LimitCase{"One", 1, 1},
                                           LimitCase{"Two", 2, 2}),
                         CaseName());

}  // namespace
}  // namespace ringroad
