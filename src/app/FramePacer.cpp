/*
 * Measures the time between frames and sleeps to hold a frame rate. Measuring and sleeping keep
 * separate time points, so neither disturbs the other.
 */
#include "app/FramePacer.h"

#include <thread>

namespace ringroad {

float FramePacer::NextFrameSeconds() {
  const Clock::time_point now = Clock::now();
  const float seconds =
      last_ == Clock::time_point{} ? 1.0f / 60 : std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return seconds;
}

float FramePacer::SecondsIntoFrame() const {
  return std::chrono::duration<float>(Clock::now() - last_).count();
}

void FramePacer::Wait(int framesPerSecond) {
  if (framesPerSecond <= 0) return;
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
  const Clock::time_point now = Clock::now();
  // A loop that fell far behind starts afresh instead of racing to catch up.
  if (deadline_ == Clock::time_point{} || now - deadline_ > frame) deadline_ = now;
  // Steps from the previous deadline, not from now, so a sleep that overruns slightly shortens the
  // next one.
  deadline_ += frame;
  std::this_thread::sleep_until(deadline_);
}

}  // namespace ringroad
