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

void TimerCountDown::UpdateLevelTimer(float totalSeconds) {
  // The last frame's overshoot would read "-1:00", and minutes past 99 would not fit the text.
  const float bounded = std::isfinite(totalSeconds) ? std::clamp(totalSeconds, 0.0f, 5999.0f) : 0;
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
