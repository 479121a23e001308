#include "platform/time/Time.h"

#include <algorithm>

namespace ringroad {

void Time::Advance(float realSeconds) {
  realSeconds = std::max(0.0f, realSeconds);
  // The real clock keeps up with a stall; only the game's frame step is capped.
  realtimeSinceStartup += realSeconds;
  unscaledDeltaTime = std::min(realSeconds, kMaximumDeltaTime);
  deltaTime = unscaledDeltaTime * timeScale;
  time += deltaTime;
  ++frameCount;
}

void Time::SetTimeScale(float scale) {
  timeScale = std::max(0.0f, scale);
}

void Time::Reset() {
  time = 0;
  deltaTime = 0;
  timeScale = 1;
  realtimeSinceStartup = 0;
  unscaledDeltaTime = 0;
  frameCount = 0;
  fixedStepFraction = 0;
}

}  // namespace ringroad
