#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ringroad::synth {
namespace {

constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) {
      t[i] = static_cast<float>(std::sin(6.283185307179586 * i / kTableSize));
    }
    return t;
  }();
  return table;
}

}  // namespace

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Sine(double cycles) {
  const double at = (cycles - std::floor(cycles)) * kTableSize;
  const int i = static_cast<int>(at);
  const float f = static_cast<float>(at - i);
  const auto& table = SineTable();
  return table[i] + (table[i + 1] - table[i]) * f;
}

float Saw(double cycles, int harmonics) {
  float sum = 0;
  for (int k = 1; k <= harmonics; ++k) sum += Sine(cycles * k) / k;
  return sum * 0.6f;
}

double NoteHz(int note) { return 440.0 * std::exp2((note - 69) / 12.0); }

std::size_t Samples(double seconds) { return static_cast<std::size_t>(seconds * kRate); }

float DecayFactor(double seconds) { return static_cast<float>(std::exp(-1.0 / (seconds * kRate))); }

double Envelope(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void LowPass(std::vector<float>& samples, double cutoffHz, bool wrap) {
  const float a = static_cast<float>(1.0 - std::exp(-6.283185307179586 * cutoffHz / kRate));
  float y = 0;
  if (wrap) {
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
  if (loudest == 0) return;
  const float scale = peak / loudest;
  for (float& x : samples) x *= scale;
}

std::shared_ptr<const AudioClip> MakeClip(std::string name, std::vector<float> samples) {
  return std::make_shared<const AudioClip>(std::move(name), kRate, std::move(samples));
}

}  // namespace ringroad::synth
