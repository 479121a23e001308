/*
 * Checks how the seconds spent in a level reach the stored play time and the flags of achievements
 * 1 and 3. Prefs are seeded before Load, and the results are read after the engine is destroyed,
 * since leaving the level is what the tests expect to store the total.
 */
#include "level/LevelFixture.h"
#include "platform/time/Time.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct PlayTimeCase {
  const char* name;
  int stored;
  int visit;
  bool claimed1;
  int total;
  bool available1;
  bool available3;
};

class PlayTime : public LevelFixture, public ::testing::WithParamInterface<PlayTimeCase> {};

TEST_P(PlayTime, AddsTheVisitAndOffersTheTenAndTwentyMinuteAchievements) {
  const PlayTimeCase& row = GetParam();
  PlayerPrefs::SetInt(kGameTime, row.stored);
  if (row.claimed1) PlayerPrefs::SetInt(AchievementClaimedKey(1), 1);
  GameManager& game = Load();
  // Moving the start back lengthens the visit without running frames: 500 stored and 800 more give
  // 1300, which raises both flags.
  game.startTime -= row.visit;
  engine.reset();  // leaving the level scene
  EXPECT_EQ(PlayerPrefs::GetInt(kGameTime), row.total);
  EXPECT_EQ(PlayerPrefs::GetInt(AchievementAvailableKey(1)), row.available1 ? 1 : 0);
  EXPECT_EQ(PlayerPrefs::GetInt(AchievementAvailableKey(3)), row.available3 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, PlayTime,
    ::testing::Values(PlayTimeCase{"FirstVisitJustShort", 0, 599, false, 599, false, false},
                      PlayTimeCase{"OneMoreSecond", 599, 1, false, 600, true, false},
                      PlayTimeCase{"BothAtOnce", 500, 800, false, 1300, true, true},
                      PlayTimeCase{"ClaimedStaysClaimed", 2000, 60, true, 2060, false, true}),
    CaseName());

TEST_F(LevelFixture, PausedSecondsAreNotCounted) {
  GameManager& game = Load();
  game.vehicleObj = GameObject::Create("Car");
  Run(3.05f);
  game.Pause();
  EXPECT_FALSE(game.vehicleObj->activeSelf());
  Run(20);
  game.Resume();
  EXPECT_TRUE(game.vehicleObj->activeSelf());
  EXPECT_FLOAT_EQ(Time::timeScale, 1);
  // The played parts add up to 5.1 s and are stored as 5; counting the 20 paused seconds would
  // give 25.
  Run(2.05f);
  engine.reset();
  EXPECT_EQ(PlayerPrefs::GetInt(kGameTime), 5);
}

}  // namespace
}  // namespace ringroad
