#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace ringroad {

void Time::Advance(float realSeconds) {
  realSeconds = std::isnan(realSeconds) ? 0.0f : std::max(0.0f, realSeconds);
  // The real clock keeps up with a stall; only the game's frame step is capped.
  realtimeSinceStartup_ += realSeconds;
  unscaledDeltaTime_ = std::min(realSeconds, kMaximumDeltaTime);
  deltaTime_ = std::min(unscaledDeltaTime_ * timeScale_, kMaximumDeltaTime);
  time_ += deltaTime_;
  ++frameCount_;
}

void Time::SetTimeScale(float scale) {
  timeScale_ = std::isnan(scale) ? 0.0f : std::clamp(scale, 0.0f, kMaximumTimeScale);
}

void Time::Reset() {
  time_ = 0;
  deltaTime_ = 0;
  timeScale_ = 1;
  realtimeSinceStartup_ = 0;
  unscaledDeltaTime_ = 0;
  frameCount_ = 0;
  fixedStepFraction_ = 0;
}

}  // namespace ringroad
