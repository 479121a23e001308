/*
 * Checks what the end of a level stores and shows: the next unlock, the reward and its count-up,
 * the ad and rating counters, and which of two ends counts. Progress is stored inside
 * MissionComplete, while panels, texts and prompts follow over the next seconds, so tests check
 * the store at once and use Run to reach the rest. Several tests load one scene after another to
 * see the counters carry over in the store.
 */
#include "level/LevelFixture.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct UnlockCase {
  const char* name;
  int mode;
  int levelNo;
  int stored;
  int expected;
};

class NextLevelUnlock : public LevelFixture, public ::testing::WithParamInterface<UnlockCase> {};

// No frame is run after MissionComplete, so the unlock must be written within the call itself. The
// key of mode 1 must stay absent even for a free roam win, which raises the key of mode 0.
TEST_P(NextLevelUnlock, ACompletionRaisesTheUnlockOnlyFromTheFrontier) {
  const UnlockCase& row = GetParam();
  PlayerPrefs::SetInt(kMode, row.mode);
  PlayerPrefs::SetInt(kLevelNo, row.levelNo);
  PlayerPrefs::SetInt(ModeLevelsUnlockedKey(0), row.stored);
  Load().MissionComplete();
  EXPECT_EQ(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), row.expected);
  EXPECT_FALSE(PlayerPrefs::HasKey(ModeLevelsUnlockedKey(1)));
}

// Finishing level 5 with 5 stored gives 6, but with 9 stored it changes nothing. 14 is the last
// value a win can reach, and a bought 20 must not be pulled down to it. Free roam raises 13 to 14
// although the stored level is 0.
INSTANTIATE_TEST_SUITE_P(Completions, NextLevelUnlock,
                         ::testing::Values(UnlockCase{"FrontierRaisesByOne", 0, 5, 5, 6},
                                           UnlockCase{"EarlierLevelKeeps", 0, 5, 9, 9},
                                           UnlockCase{"LastLevelStays", 0, 14, 14, 14},
                                           UnlockCase{"BundleStays", 0, 3, 20, 20},
                                           UnlockCase{"FreeRoamRaisesToo", 1, 0, 13, 14},
                                           UnlockCase{"FreeRoamStopsAt14", 1, 0, 14, 14}),
                         CaseName());

struct CountUpCase {
  const char* name;
  int reward;
  int steps;
  // The reward divided by the steps in whole numbers: 1000 / 30 gives 33 and 7 / 10 gives 0.
  int shownAfterOneStep;
};

class RewardCountUp : public LevelFixture, public ::testing::WithParamInterface<CountUpCase> {};

TEST_P(RewardCountUp, PaysAtTheWinAndCountsInEvenStepsThenTheRemainder) {
  const CountUpCase& row = GetParam();
  PlayerPrefs::SetInt(kCoins, 50);
  GameManager& game = Load();
  // Set after Load, because the set-up puts the level's own reward in this field.
  game.levelreward = row.reward;
  game.numOfiteration = row.steps;
  game.MissionComplete();
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 50 + row.reward) << "paid with the unlock";
  Run(2.0f);  // the two one-second waits
  engine->Frame(kFrame);
  EXPECT_TRUE(game.missionCompletePanel->activeSelf());
  EXPECT_EQ(game.totallevelsreward->text, std::to_string(row.shownAfterOneStep));
  EXPECT_FALSE(game.button[0]->activeSelf());
  // Thirty steps of 33 make 990, so the last 10 must be added at the end; in the second case all 7
  // come from that remainder.
  Run(game.rate * float(row.steps) + 0.2f);
  EXPECT_EQ(game.totallevelsreward->text, std::to_string(row.reward));
  // The count-up only shows the sum; the coins were paid before and must not be paid again.
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 50 + row.reward);
  for (const auto& button : game.button) EXPECT_TRUE(button->activeSelf());

  // The double reward is paid when its video is earned and goes on from where the first
  // count-up left the running total.
  game.DoubleRewardDone();
  // Hidden as soon as the double is paid and still hidden after the second count-up, so it is not
  // offered twice.
  EXPECT_FALSE(game.button[2]->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 50 + 2 * row.reward);
  Run(0.5f + game.rate * float(row.steps) + 0.3f);
  EXPECT_EQ(game.totallevelsreward->text, std::to_string(2 * row.reward));
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 50 + 2 * row.reward);
  EXPECT_FALSE(game.button[2]->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Rewards, RewardCountUp,
                         ::testing::Values(CountUpCase{"ThousandIn30Steps", 1000, 30, 33},
                                           CountUpCase{"SevenIn10Steps", 7, 10, 0}),
                         CaseName());

class LeftDuringTheWin : public LevelFixture, public ::testing::WithParamInterface<float> {};

TEST_P(LeftDuringTheWin, KeepsTheUnlockAndTheReward) {
  PlayerPrefs::SetInt(kCoins, 50);
  PlayerPrefs::SetInt(kLevelNo, 5);
  PlayerPrefs::SetInt(ModeLevelsUnlockedKey(0), 5);
  Load().MissionComplete();
  Run(GetParam());
  // Destroying the engine mid-sequence stands for leaving the scene; nothing still waiting in it
  // can run afterwards.
  engine.reset();
  EXPECT_EQ(PlayerPrefs::GetInt(ModeLevelsUnlockedKey(0)), 6);
  // Level 5 pays 100 * (5 + 1) = 600 on top of the starting 50.
  EXPECT_EQ(PlayerPrefs::GetInt(kCoins), 50 + 600);
}

// At once, during the pause before the panel, and in the middle of the count-up.
INSTANTIATE_TEST_SUITE_P(Moments, LeftDuringTheWin, ::testing::Values(0.0f, 1.5f, 2.6f));

TEST_F(LevelFixture, CompletionsCountTowardsAdsAndTheRatePrompt) {
  // The ad counter climbs to 2 and then stays there through later completions.
  const int watched[] = {1, 2, 2, 2, 2, 2};
  for (int completion = 1; completion <= 6; ++completion) {
    GameManager& game = Load();
    game.MissionComplete();
    // Just past the two one-second waits, when the counters and the prompt have been updated.
    Run(2.1f);
    EXPECT_EQ(PlayerPrefs::GetInt(kWatchAdCount), watched[completion - 1]) << completion;
    // The prompt comes at completions 3 and 6 and sets its counter back, so the stored values run
    // 1, 2, 0, 1, 2, 0.
    const bool prompted = completion % 3 == 0;
    EXPECT_EQ(game.Rateuspanel->activeSelf(), prompted) << completion;
    EXPECT_EQ(PlayerPrefs::GetInt(kRateUsConter), prompted ? 0 : completion % 3) << completion;
    // Reads only the newest event, since each load has already added its own start event.
    const auto events = Analytics::EventsSince(Analytics::eventCount() - 1);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Mode0Level Complete0");
    // Putting the prompt off leaves it due again, as the sixth completion checks.
    if (completion == 3) game.rateuslater();
  }
}

// With an answer stored the counter still grows, reaching 3 without the reset that a shown prompt
// brings.
TEST_F(LevelFixture, AnsweredRatePromptNeverShowsAgain) {
  PlayerPrefs::SetInt(kRateUs, 1);
  for (int completion = 1; completion <= 3; ++completion) {
    GameManager& game = Load();
    game.MissionComplete();
    Run(2.1f);
    EXPECT_FALSE(game.Rateuspanel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(kRateUsConter), completion);
  }
}

// Both orders are tried, each end called right after the other with no frame between. The later
// call must leave no panel, and after a failure no unlock or second event either.
TEST_F(LevelFixture, TheFirstEndWins) {
  PlayerPrefs::SetInt(kLevelNo, 4);
  GameManager& game = Load();
  game.MissionFail();
  game.MissionComplete();
  Run(3.0f);
  EXPECT_TRUE(game.missionFailPanel->activeSelf());
  EXPECT_FALSE(game.missionCompletePanel->activeSelf());
  EXPECT_FALSE(PlayerPrefs::HasKey(ModeLevelsUnlockedKey(0)));
  // Skips event 0, the level's start, so exactly one end event may follow.
  const auto events = Analytics::EventsSince(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].status, ProgressionStatus::Fail);
  EXPECT_EQ(events[0].name, "Mode0Time Over4");

  GameManager& won = Load();
  won.MissionComplete();
  won.MissionFail();
  Run(3.0f);
  EXPECT_TRUE(won.missionCompletePanel->activeSelf());
  EXPECT_FALSE(won.missionFailPanel->activeSelf());
}

}  // namespace
}  // namespace ringroad
