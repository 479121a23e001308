/*
 * Implements the building blocks of synthesised clips: oscillators and noise produce samples,
 * envelopes shape them, and the buffer functions filter, fade and scale the result in place before
 * MakeClip wraps it. Times are in seconds and are turned into sample counts through kRate.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace ringroad::synth {

float Noise::Next() {
  // These shifts never turn a non-zero state into zero, where the generator would stick; the
  // constructor rules out a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The upper 24 bits fit a float exactly: 0 gives -1, 16777215 just under 1.
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

Phase PhaseStep(double hz) {
  // At 12000 Hz the step is a quarter cycle, 0x40000000.
  return static_cast<Phase>(static_cast<std::int64_t>(hz / kRate * 0x1p32));
}

// The extra entry closes the cycle, so interpolating from the last step can read i + 1.
Wavetable::Wavetable(const std::vector<float>& harmonics) : table_((1 << kBits) + 1) {
  for (std::size_t i = 0; i < table_.size(); ++i) {
    double sum = 0;
    for (std::size_t k = 0; k < harmonics.size(); ++k) {
      sum += harmonics[k] * std::sin(6.283185307179586 * (k + 1) * i / (1 << kBits));
    }
    table_[i] = static_cast<float>(sum);
  }
}

float Wavetable::operator()(double cycles) const {
  // Truncating to 32 bits keeps the fraction of a cycle, negative phases included.
  return (*this)(static_cast<Phase>(static_cast<std::int64_t>(cycles * 0x1p32)));
}

float Sine(double cycles) {
  static const Wavetable sine({1});
  return sine(cycles);
}

std::vector<float> SawHarmonics(int count) {
  std::vector<float> harmonics(count);
  for (int k = 0; k < count; ++k) harmonics[k] = 0.6f / (k + 1);
  return harmonics;
}

double NoteHz(int note) {
  return 440.0 * std::exp2((note - 69) / 12.0);
}

std::size_t Samples(double seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

float DecayFactor(double seconds) {
  return static_cast<float>(std::exp(-1.0 / (seconds * kRate)));
}

double Envelope(double t, double attack, double decay) {
  // With an attack of 0, t = 0 falls through to the decay, so nothing divides by zero.
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void LowPass(std::vector<float>& samples, double cutoffHz, bool wrap) {
  const float a = static_cast<float>(1.0 - std::exp(-6.283185307179586 * cutoffHz / kRate));
  float y = 0;
  if (wrap) {
    // This pass only settles y to its value at the loop's end; the samples stay untouched.
    for (float x : samples) y += a * (x - y);
  }
  for (float& x : samples) {
    y += a * (x - y);
    x = y;
  }
}

void FadeOut(std::vector<float>& samples, double seconds) {
  const std::size_t count = std::min(samples.size(), Samples(seconds));
  for (std::size_t i = 0; i < count; ++i) {
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
  }
}

void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float x : samples) loudest = std::max(loudest, std::fabs(x));
  // Silence has no peak to scale to and would divide by zero.
  if (loudest == 0) return;
  const float scale = peak / loudest;
  for (float& x : samples) x *= scale;
}

std::shared_ptr<const AudioClip> MakeClip(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), kRate, std::move(samples));
}

}  // namespace ringroad::synth
