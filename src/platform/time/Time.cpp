#include "platform/time/Time.h"

#include <algorithm>

namespace ringroad {

void Time::Advance(float realSeconds) {
  realSeconds = std::clamp(realSeconds, 0.0f, kMaximumDeltaTime);
  unscaledDeltaTime = realSeconds;
  realtimeSinceStartup += realSeconds;
  deltaTime = realSeconds * timeScale;
  time += deltaTime;
  ++frameCount;
}

void Time::SetTimeScale(float scale) { timeScale = std::max(0.0f, scale); }

void Time::Reset() {
  time = 0;
  deltaTime = 0;
  timeScale = 1;
  realtimeSinceStartup = 0;
  unscaledDeltaTime = 0;
  frameCount = 0;
}

}  // namespace ringroad
