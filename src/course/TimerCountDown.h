#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

// Counts the level's time limit down on screen and fails the mission when it is used up.
class TimerCountDown : public Component {
  RINGROAD_CLASS(TimerCountDown)

 public:
  static void Reflect(ClassBuilder<TimerCountDown>& reg);

  Ref<Text> timerText;
  Ref<Text> wintimertext;  // always shows what timerText shows
  float totalTime = 0;
  bool timeOut = false;

  void Start() override;
  void Update() override;
  void UpdateLevelTimer(float totalSeconds);
};

}  // namespace ringroad
