/*
 * Holds one process-wide master volume, starting at 1; NaN is stored as 0 because std::clamp would
 * pass it on.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace ringroad {
namespace {

float masterVolume = 1;

}  // namespace

float AudioListener::volume() {
  return masterVolume;
}

void AudioListener::SetVolume(float volume) {
  masterVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace ringroad
