#pragma once

namespace ringroad {

// The engine's clocks, read by everything and advanced once per frame by the engine.
class Time {
 public:
  static inline double time = 0;                  // game clock in seconds, scaled by timeScale
  static inline float deltaTime = 0;              // game seconds of this frame
  static inline float timeScale = 1;              // 0 stops the game clock
  static inline double realtimeSinceStartup = 0;  // never scaled, never paused
  static inline float unscaledDeltaTime = 0;      // real seconds of this frame
  static inline int frameCount = 0;
  // How far the game clock has run past the last physics step, as a share of a step: where
  // things that move in whole steps are drawn between their last two poses.
  static inline float fixedStepFraction = 0;
  static constexpr float kFixedDeltaTime = 0.02f;       // one physics step of game time
  static constexpr float kMaximumDeltaTime = 1.0f / 3;  // a long stall is not replayed in full

  // Moves both clocks on by one frame of realSeconds.
  static void Advance(float realSeconds);
  static void SetTimeScale(float scale);
  static void Reset();
};

}  // namespace ringroad
