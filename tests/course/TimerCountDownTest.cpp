/*
 * Checks the level countdown from two sides: how a number of seconds is written as text, and what
 * happens to the level when the time is used up. The text cases call UpdateLevelTimer directly and
 * need no loaded level. The countdown cases load a level, set its totalTime, then add a timer and
 * run frames. That order matters, because the time has to be in place before the timer's first
 * frame.
 */
#include "course/TimerCountDown.h"

#include "level/LevelFixture.h"
#include "support/CaseName.h"

namespace ringroad {
namespace {

struct TimerCase {
  const char* name;
  float seconds;
  const char* shown;
};

class LevelTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(LevelTimer, ShowsMinutesAndSecondsRoundedToEven) {
  Engine engine;
  GameObject* object = GameObject::Create("Timer");
  auto* timer = object->AddComponent<TimerCountDown>();
  timer->timerText = object->AddComponent<Text>();
  timer->wintimertext = GameObject::Create("Win")->AddComponent<Text>();
  timer->UpdateLevelTimer(GetParam().seconds);
  EXPECT_EQ(timer->timerText->text, GetParam().shown);
  EXPECT_EQ(timer->wintimertext->text, GetParam().shown);
}

// Seconds are rounded before they are split into minutes: 125.4 becomes 125, which is 2 * 60 + 5.
// Exact halves go to the even neighbour, so 59.5 becomes 60 and carries into the minute, while
// 58.5 falls to 58. Minutes may grow past two digits.
INSTANTIATE_TEST_SUITE_P(Times, LevelTimer,
                         ::testing::Values(TimerCase{"TwoMinutesFive", 125.4f, "02:05"},
                                           TimerCase{"RoundsUpToAMinute", 59.6f, "01:00"},
                                           TimerCase{"HalfRoundsToEvenSixty", 59.5f, "01:00"},
                                           TimerCase{"HalfRoundsToEvenFiftyEight", 58.5f, "00:58"},
                                           TimerCase{"TenMinutes", 600, "10:00"},
                                           TimerCase{"UnderHalfASecond", 0.4f, "00:00"},
                                           TimerCase{"LastFrameOvershoot", -0.01f, "00:00"},
                                           TimerCase{"PastNinetyNineMinutes", 6000, "100:00"}),
                         CaseName());

class Countdown : public LevelFixture {
 protected:
  // Leaves wintimertext unset, so these tests also run the countdown with only one text to write
  // to.
  TimerCountDown& Timer() {
    GameObject* object = GameObject::Create("Timer");
    auto* timer = object->AddComponent<TimerCountDown>();
    timer->timerText = object->AddComponent<Text>();
    return *timer;
  }
};

TEST_F(Countdown, RunsOutAndFailsTheLevelOnce) {
  GameManager& game = Load();
  game.totalTime = 1;
  TimerCountDown& timer = Timer();
  Run(0.7f);
  // About 0.3 seconds remain, which already rounds to zero on screen; the level must go on until
  // the time itself is gone.
  EXPECT_EQ(timer.timerText->text, "00:00");
  EXPECT_FALSE(game.isGameOver);
  Run(0.4f);
  EXPECT_TRUE(timer.timeOut);
  EXPECT_TRUE(game.gameover);
  EXPECT_TRUE(game.isGameOver);
  // The fail panel is checked only after a further 1.1 seconds, since failing the level and
  // showing the panel are separate moments.
  Run(1.1f);
  EXPECT_TRUE(game.missionFailPanel->activeSelf());
}

TEST_F(Countdown, NoTimeFailsOnTheFirstFrameWithoutShowingATime) {
  GameManager& game = Load();
  game.totalTime = 0;
  TimerCountDown& timer = Timer();
  engine->Frame(kFrame);
  EXPECT_TRUE(timer.timeOut);
  EXPECT_TRUE(game.isGameOver);
  EXPECT_EQ(timer.timerText->text, "");
}

TEST_F(Countdown, TimeRunningOutAfterAWinFailsNothing) {
  GameManager& game = Load();
  game.totalTime = 0.2f;
  TimerCountDown& timer = Timer();
  // The win is set before any frame runs, so the 0.2 seconds would run out well inside the
  // one-second run if the countdown ignored it.
  game.win = true;
  Run(1);
  EXPECT_FALSE(timer.timeOut);
  EXPECT_FALSE(game.missionFailPanel->activeSelf());
}

}  // namespace
}  // namespace ringroad
