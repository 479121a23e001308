#pragma once

namespace ringroad {

// The engine's clocks, read by everything and moved only by the engine, once per frame.
class Time {
  // Declared first so the read-only views below can refer to them.
  static inline double time_ = 0;
  static inline float deltaTime_ = 0;
  static inline float timeScale_ = 1;
  static inline double realtimeSinceStartup_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline int frameCount_ = 0;
  static inline float fixedStepFraction_ = 0;

 public:
  static inline const double& time = time_;           // game clock in seconds
  static inline const float& deltaTime = deltaTime_;  // game seconds of this frame
  static inline const float& timeScale = timeScale_;  // 0 stops the game clock
  static inline const double& realtimeSinceStartup = realtimeSinceStartup_;  // never scaled
  static inline const float& unscaledDeltaTime = unscaledDeltaTime_;  // real seconds of this frame
  static inline const int& frameCount = frameCount_;
  // How far the game clock has run past the last physics step, as a share of a step: where
  // things that move in whole steps are drawn between their last two poses.
  static inline const float& fixedStepFraction = fixedStepFraction_;
  static constexpr float kFixedDeltaTime = 0.02f;  // one physics step of game time
  // A long stall or a huge time scale never asks for more game time in one frame than this, so
  // the fixed steps that catch up with a frame stay few.
  static constexpr float kMaximumDeltaTime = 1.0f / 3;
  static constexpr float kMaximumTimeScale = 100;

  // Moves both clocks on by one frame of realSeconds.
  static void Advance(float realSeconds);
  // Clamped to 0..kMaximumTimeScale; a value that is not a number stops the clock.
  static void SetTimeScale(float scale);
  static void Reset();
  // The engine tells where the frame falls between physics steps once it has run them.
  static void SetFixedStepFraction(float share) { fixedStepFraction_ = share; }
};

}  // namespace ringroad
