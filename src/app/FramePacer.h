#pragma once

#include <chrono>

namespace ringroad {

// Measures frame times and, when the display does not pace the swap, holds the loop to the
// target frame rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Real seconds since the previous call (the first call reports one 60th).
  float NextFrameSeconds();
  // Real seconds since the last NextFrameSeconds, the time this frame's work has taken so far.
  float SecondsIntoFrame() const;
  // Sleeps until a frame of 1/framesPerSecond has passed since the previous wait.
  void Wait(int framesPerSecond);

 private:
  Clock::time_point last_{};
  Clock::time_point deadline_{};
};

}  // namespace ringroad
