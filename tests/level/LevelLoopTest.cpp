/*
 * Checks what the level controller does from frame to frame: bringing in opponents, showing the
 * counter, hiding bought offers, ending a won level and righting the car. The tests load a scene,
 * change the controller's public fields as play would, step the engine and read the result from
 * the scene. The last test needs no scene, since it asks a registered callback that depends only
 * on the store.
 */
#include "level/LevelClasses.h"
#include "level/LevelFixture.h"
#include "platform/device/Random.h"
#include "platform/vehicle/AiDriver.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct TopUpCase {
  const char* name;
  int mode;
  int levelNo;
  int vehicle;
  // A running total, not the number knocked out in that step; it has one entry for each entry of
  // added.
  std::vector<int> knockOuts;  // EnemyCarCount after each step, two frames apart
  std::vector<int> added;      // opponents brought in by each step
};

class OpponentTopUp : public LevelFixture, public ::testing::WithParamInterface<TopUpCase> {};

TEST_P(OpponentTopUp, KnockOutsBringInFreshOpponentsAsTheLevelSays) {
  const TopUpCase& row = GetParam();
  // A fixed seed makes any random choice the same in every run.
  Random::Seed(7);
  PlayerPrefs::SetInt(kMode, row.mode);
  PlayerPrefs::SetInt(kLevelNo, row.levelNo);
  PlayerPrefs::SetInt(kCurrentVehicle, row.vehicle);
  GameManager& game = Load();
  // Drops the banner's 4.5 second delay, so the opponents are there within the next tenth of a
  // second.
  banner->time = 0;
  Run(0.1f);
  const int placed = Opponents();
  ASSERT_EQ(placed, 6) << "the banner places the record's opponents";
  int before = placed;
  for (std::size_t step = 0; step < row.knockOuts.size(); ++step) {
    // Only the count is raised and no opponent is removed, so a growing number of tagged objects
    // can come only from a top-up.
    game.EnemyCarCount = row.knockOuts[step];
    if (row.mode == 1) game.enemycounter = false;  // as each knock-out does
    engine->Frame(kFrame);
    engine->Frame(kFrame);
    EXPECT_EQ(Opponents() - before, row.added[step]) << "step " << step;
    before = Opponents();
  }
}

// Levels 12 and 13 bring in two at most, and the third step adds none. In level 13 the total jumps
// from 1 to 3, yet one opponent comes, so a top-up answers a change in the count and not its size.
// Free roam adds one at every step.
INSTANTIATE_TEST_SUITE_P(
    Levels, OpponentTopUp,
    ::testing::Values(
        TopUpCase{"Level12ClassBTwoTopUps", 0, 12, 7, {1, 2, 3}, {1, 1, 0}},
        TopUpCase{"Level13TwoKnockOutsBetweenFramesBringOne", 0, 13, 0, {1, 3, 4}, {1, 1, 0}},
        TopUpCase{"Level10NeverTopsUp", 0, 10, 12, {1, 2, 3}, {0, 0, 0}},
        TopUpCase{"FreeRoamTopsUpEveryKnockOut", 1, 0, 1, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}}),
    CaseName());

TEST_F(LevelFixture, TheCounterShowsKnockOutsOfTheTargetOrTheFreeRoamCount) {
  GameManager& game = Load();
  banner->time = 0;
  Run(0.1f);
  // The target is the record's count of 5, not the six opponents placed.
  EXPECT_EQ(game.totalcheckpoint, 5);
  EXPECT_EQ(game.checkspoint->text, "00/05");
  game.EnemyCarCount = 3;
  engine->Frame(kFrame);
  EXPECT_EQ(game.checkspoint->text, "03/05");

  PlayerPrefs::SetInt(kMode, 1);
  GameManager& roaming = Load();
  roaming.EnemyCarCount = 4;
  engine->Frame(kFrame);
  // Free roam does not show EnemyCarCount: it is 4 here and the text stays 0.
  EXPECT_EQ(roaming.checkspoint->text, "0");
}

TEST_F(LevelFixture, BoughtOffersAreHiddenOnTheFirstFrame) {
  PlayerPrefs::SetInt(kUnlockAll, 1);
  GameManager& game = Load();
  // The buttons are attached after Load, so it must be the frame, not the set-up, that hides them.
  // Only the unlock-all purchase is stored, so the levels offer stays visible.
  game.unlockbtn = GameObject::Create("Unlock all");
  game.unlockalllevels = GameObject::Create("Unlock all levels");
  engine->Frame(kFrame);
  EXPECT_FALSE(game.unlockbtn->activeSelf());
  EXPECT_TRUE(game.unlockalllevels->activeSelf());
  EXPECT_TRUE(game.once);
  EXPECT_FALSE(game.once1);
}

TEST_F(LevelFixture, AWinShowsTheOrbitAndCompletesThreeSecondsLater) {
  GameManager& game = Load();
  game.gameplayPanel->SetActive(true);
  game.win = true;
  // A request that the next frame takes up and clears; isGameOver is a separate flag that turns
  // true only when the level completes.
  game.gameover = true;
  engine->Frame(kFrame);
  EXPECT_FALSE(game.gameover);
  EXPECT_TRUE(AiDriver::raceOver()) << "the opponents stop chasing";
  EXPECT_TRUE(game.movecamer->activeSelf());
  EXPECT_FALSE(game.gameplayPanel->activeSelf());
  // Checks either side of the three seconds: still open after 2.9, complete after 3.1. The later
  // 2.5 seconds cover the two one-second waits before the panel.
  Run(2.9f);
  EXPECT_FALSE(game.isGameOver);
  Run(0.2f);
  EXPECT_TRUE(game.isGameOver);
  Run(2.5f);
  EXPECT_TRUE(game.missionCompletePanel->activeSelf());
}

TEST_F(LevelFixture, ResetStandsTheCarUprightOnItsOwnHeadingALittleHigher) {
  GameManager& game = Load();
  Transform& car = game.vehicleObj->transform();
  car.SetPosition({4, 1, -3});
  car.SetRotation(EulerDegrees({70, 35, 150}));  // on its side, nose up
  // The forward direction flattened to the ground and brought back to length 1. Pitched at 70
  // degrees it still has a level part, so the division is defined.
  const Vector3 heading = glm::normalize(Vector3(car.forward().x, 0, car.forward().z));
  game.reset();
  // The height goes from 1 to 2.5 while x and z stay.
  EXPECT_NEAR(glm::distance(car.position(), Vector3(4, 2.5f, -3)), 0, 1e-4f);
  EXPECT_NEAR(glm::dot(car.up(), Vector3(0, 1, 0)), 1, 1e-5f);
  EXPECT_NEAR(glm::dot(car.forward(), heading), 1, 1e-5f) << "the heading is kept";
}

TEST_F(LevelFixture, TheNitroBarHoldsStillWhileTheStoreSaysTheMenuIsCurrent) {
  RegisterLevelClasses();
  // An empty callback would throw when called below, so the test stops here if registration did
  // not set it.
  ASSERT_TRUE(VehicleController::nitroBarShown);
  PlayerPrefs::SetInt(kSceneno, kMenuScene);
  EXPECT_FALSE(VehicleController::nitroBarShown());
  PlayerPrefs::SetInt(kSceneno, kLevelScene);
  EXPECT_TRUE(VehicleController::nitroBarShown());
}

}  // namespace
}  // namespace ringroad
