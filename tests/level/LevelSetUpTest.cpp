/*
 * Checks what loading a level makes of the stored choices: the layout, vehicle, start, limit,
 * reward, view distance, quality, sound and skipped level. Each test writes the store or the skip
 * flag first and then calls Load, because the set-up reads them during creation. Most results are
 * read straight after Load, with no frame run, so they must come from the set-up itself.
 */
#include <optional>

#include "level/LevelFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct SetUpCase {
  const char* name;
  int mode;
  int levelNo;
  int memory;
  int level;  // the index played
  float farClip;
  float totalTime;      // the level's limit, or the scene's 600 in free roam
  int reward;           // the level's reward, or the scene's 2000
  const char* started;  // the analytics start event, or null
  // Empty means that the set-up must not write the quality key at all, which differs from storing
  // 0.
  std::optional<int> quality;
};

class LevelSetUp : public LevelFixture, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(LevelSetUp, PlaysTheChosenLevelWithItsLayoutPlaceLimitAndReward) {
  const SetUpCase& row = GetParam();
  PlayerPrefs::SetInt(kMode, row.mode);
  PlayerPrefs::SetInt(kLevelNo, row.levelNo);
  PlayerPrefs::SetInt(kCurrentVehicle, 1);
  Device::OverrideMemory(row.memory);
  GameManager& game = Load();
  // The memory override is needed only during Load and is lifted before the checks, so an ASSERT
  // that leaves early cannot carry it into the next test.
  Device::Reset();

  EXPECT_EQ(game.currentLevel, row.level);
  // Exactly one layout may be active: the chosen one on and the fifteen others off.
  for (int i = 0; i < kLevelIndices; ++i) EXPECT_EQ(game.levels[i]->activeSelf(), i == row.level);
  ASSERT_TRUE(game.vehicleObj);
  EXPECT_EQ(game.vehicleObj, game.vehicles[1]);
  EXPECT_TRUE(game.vehicles[1]->activeSelf());
  EXPECT_FALSE(game.vehicles[0]->activeSelf());
  EXPECT_EQ(game.vehicleObj->transform().position(),
            game.playerpos[row.level]->transform().position());
  // The fixture turns start i by 5 * i degrees, so free roam's index 15 expects 75.
  EXPECT_NEAR(game.vehicleObj->transform().localEulerAngles().y, 5.0f * row.level, 1e-3);
  EXPECT_FLOAT_EQ(game.totalTime, row.totalTime);
  EXPECT_EQ(game.levelreward, row.reward);
  EXPECT_FLOAT_EQ(camera->farClipPlane, row.farClip);
  EXPECT_EQ(PlayerPrefs::GetInt(kSceneno), 2);
  // The fixture empties the analytics before each test, so counting from 0 sees this load's events
  // only.
  const auto events = Analytics::EventsSince(0);
  if (row.started) {
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].status, ProgressionStatus::Start);
    EXPECT_EQ(events[0].name, row.started);
  } else {
    EXPECT_TRUE(events.empty());
  }
  if (row.quality) {
    EXPECT_EQ(PlayerPrefs::GetInt(kQualityLevel), *row.quality);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), *row.quality);
  } else {
    EXPECT_FALSE(PlayerPrefs::HasKey(kQualityLevel));
  }
  EXPECT_EQ(GameManager::instance.Get(), &game);
}

// Limits are 60 + level and rewards 100 * (level + 1): level 14 gives 74 and 1500. Free roam plays
// index 15 whatever level is stored, and keeps the scene's 600 and 2000. Its last two rows stand
// on either side of the memory limit: 2049 gets the 450 view and quality 1, 2048 gets 325 and
// quality 0.
INSTANTIATE_TEST_SUITE_P(
    Modes, LevelSetUp,
    ::testing::Values(
        SetUpCase{"Mode0Level3", 0, 3, 4096, 3, 325, 63, 400, "Mode0Level3", std::nullopt},
        SetUpCase{"Mode2IsMode0OnTheStoredLevel", 2, 3, 4096, 3, 325, 63, 400, "Mode0Level3",
                  std::nullopt},
        SetUpCase{"Mode0Level14", 0, 14, 512, 14, 325, 74, 1500, "Mode0Level14", std::nullopt},
        SetUpCase{"FreeRoamIgnoresTheLevelAt2049MB", 1, 7, 2049, 15, 450, 600, 2000, nullptr, 1},
        SetUpCase{"FreeRoamAt2048MBKeepsTheShortView", 1, 7, 2048, 15, 325, 600, 2000, nullptr, 0}),
    CaseName());

// The stored 2 shows that the setting is compared with 1, not merely taken as non-zero. Each pass
// loads a new scene on the same store.
TEST_F(LevelFixture, SoundIsOnOnlyWhenStoredAsExactlyOne) {
  for (const auto& [stored, volume] : {std::pair{1, 1.0f}, {2, 0.0f}, {0, 0.0f}}) {
    PlayerPrefs::SetInt(kSound, stored);
    Load();
    EXPECT_FLOAT_EQ(AudioListener::volume(), volume) << stored;
  }
}

struct SkipCase {
  const char* name;
  int stored;
  int level;
  int expected;
};

class LevelSkip : public LevelFixture, public ::testing::WithParamInterface<SkipCase> {};

// The result is the larger of the stored unlock and the skipped level: 3 and 5 give 5, while 9 and
// 5 stay 9. The flag is cleared by the load, so one skip is not applied again by the next scene.
TEST_P(LevelSkip, ABoughtSkipUnlocksTheLevelButNeverTakesLevelsAway) {
  const SkipCase& row = GetParam();
  PlayerPrefs::SetInt(ModeLevelsUnlockedKey(0), row.stored);
  PlayerPrefs::SetInt(kLevelNo, row.level);
  GlobalConstant::SkipLevel = true;
  Load();
  EXPECT_EQ(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), row.expected);
  EXPECT_FALSE(GlobalConstant::SkipLevel);
}

INSTANTIATE_TEST_SUITE_P(Skips, LevelSkip,
                         ::testing::Values(SkipCase{"RaisesToTheSkippedLevel", 3, 5, 5},
                                           SkipCase{"KeepsAHigherUnlock", 9, 5, 9},
                                           SkipCase{"KeepsBoughtLevels", 20, 2, 20}),
                         CaseName());

// Vehicle 40 becomes 1, the last of the scene's two, and level -3 becomes 0. Each correction is
// logged once, which makes two lines.
TEST_F(LevelFixture, StoredChoicesOutsideTheSceneFallBackToTheNearestOnceSaid) {
  PlayerPrefs::SetInt(kCurrentVehicle, 40);
  PlayerPrefs::SetInt(kLevelNo, -3);
  GameManager& game = Load();
  EXPECT_EQ(game.currentVehicle, 1);
  EXPECT_EQ(game.vehicleObj, game.vehicles[1]);
  EXPECT_EQ(game.currentLevel, 0);
  int said = 0;
  // Matches only at the start of a line; each match adds 1.
  for (const LogLine& line : Log::Lines()) said += line.text.find("GameManager: stored") == 0;
  EXPECT_EQ(said, 2);
}

}  // namespace
}  // namespace ringroad
