#include "course/TimerCountDown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level/GameManager.h"
#include "platform/time/Time.h"

namespace ringroad {

void TimerCountDown::Reflect(ClassBuilder<TimerCountDown>& reg) {
  reg.Field("timerText", &TimerCountDown::timerText);
  reg.Field("wintimertext", &TimerCountDown::wintimertext);
  reg.Field("totalTime", &TimerCountDown::totalTime);
  reg.Field("timeOut", &TimerCountDown::timeOut);
  reg.Method("UpdateLevelTimer", &TimerCountDown::UpdateLevelTimer);
}

void TimerCountDown::Start() {
  timeOut = false;
  if (GameManager* level = GameManager::instance.Get()) totalTime = level->totalTime;
}

void TimerCountDown::Update() {
  if (totalTime > 0) {
    totalTime -= Time::deltaTime;
    UpdateLevelTimer(totalTime);
    return;
  }
  GameManager* level = GameManager::instance.Get();
  if (timeOut || !level) return;
  level->gameover = true;
  if (!level->win) {
    level->NoteFailReason("Time is up");
    level->MissionFail();
    timeOut = true;
  }
}

namespace {
// A year of countdown: any text beyond it would only be a typo in the level's data.
constexpr float kLongestShown = 366 * 24 * 3600.0f;
}  // namespace

void TimerCountDown::UpdateLevelTimer(float totalSeconds) {
  // The last frame's overshoot would read "-1:00"; minutes past 99 show as they are.
  const float bounded =
      std::isfinite(totalSeconds) ? std::clamp(totalSeconds, 0.0f, kLongestShown) : 0;
  long minutes = static_cast<long>(std::floor(bounded / 60));
  long seconds = std::lrint(std::fmod(bounded, 60.0f));  // ties to even, as the display rounds
  if (seconds == 60) {
    seconds = 0;
    minutes += 1;
  }
  char shown[32];
  std::snprintf(shown, sizeof shown, "%02ld:%02ld", minutes, seconds);
  if (timerText) timerText->text = shown;
  if (wintimertext) wintimertext->text = shown;
}

}  // namespace ringroad
