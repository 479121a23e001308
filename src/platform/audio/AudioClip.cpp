/*
 * Builds a clip from its samples and derives its duration from their count.
 */
#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace ringroad {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  // Reads name_ because the parameter has been moved from; the check also keeps length from
  // dividing by zero.
  if (sampleRate_ <= 0) throw std::invalid_argument("audio clip " + name_ + " has no sample rate");
}

double AudioClip::length() const {
  return static_cast<double>(samples_.size()) / sampleRate_;
}

}  // namespace ringroad
