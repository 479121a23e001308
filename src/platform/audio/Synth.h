#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ringroad {

// The tools every synthesised clip is made with: a seeded noise source, table oscillators and
// envelopes, so the same seed always gives the same sound and start-up stays quick.
namespace synth {

constexpr int kRate = 48000;

// White noise from a fixed seed (xorshift), identical on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  // Uniform in -1..1.
  float Next();

 private:
  std::uint32_t state_;
};

// A phase as a 32-bit fraction of a cycle: adding steps wraps by itself.
using Phase = std::uint32_t;
Phase PhaseStep(double hz);

// One cycle of a waveform made of harmonics (amplitude of partial 1, 2, ...), read by phase.
class Wavetable {
 public:
  explicit Wavetable(const std::vector<float>& harmonics);
  // Inline: this is the innermost call of all synthesis.
  float operator()(Phase phase) const {
    constexpr int kFractionBits = 32 - kBits;
    const Phase i = phase >> kFractionBits;
    const float f =
        static_cast<float>(phase & ((1u << kFractionBits) - 1)) * (1.0f / (1 << kFractionBits));
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }
  // The waveform `cycles` periods in; only the fraction counts.
  float operator()(double cycles) const;

 private:
  static constexpr int kBits = 11;
  std::vector<float> table_;
};

// sin(2π·cycles) from a table.
float Sine(double cycles);
// The first `count` partials of a sawtooth.
std::vector<float> SawHarmonics(int count);
// Hertz of a MIDI note number (69 is A4).
double NoteHz(int note);
std::size_t Samples(double seconds);
// The per-sample factor that makes a level fall by 1/e in `seconds`.
float DecayFactor(double seconds);

// A note's loudness over its life: linear attack, then a fall by 1/e every `decay` seconds.
double Envelope(double t, double attack, double decay);

// One-pole low-pass over the buffer; `wrap` runs it once ahead so a loop's end meets its start.
void LowPass(std::vector<float>& samples, double cutoffHz, bool wrap);
// Brings the last `seconds` down to silence, so a clip ends without a click.
void FadeOut(std::vector<float>& samples, double seconds);
// Scales the buffer so its loudest sample is `peak`.
void Normalise(std::vector<float>& samples, float peak);

std::shared_ptr<const AudioClip> MakeClip(std::string name, std::vector<float> samples);

}  // namespace synth
}  // namespace ringroad
