#include "platform/audio/SynthEngine.h"

#include "platform/audio/Synth.h"

namespace ringroad {

using namespace synth;

std::shared_ptr<const AudioClip> SynthEngineLoop() {
  // Every periodic part repeats a whole number of times in the loop, so its end meets its start.
  constexpr double kLength = 0.5;
  constexpr double kFiringHz = 60;  // 30 cycles a loop
  constexpr double kLopeHz = 30;    // one cylinder a little stronger: the uneven beat of a motor
  constexpr int kHarmonics = 20;

  Noise noise(53);
  std::vector<float> harmonics(kHarmonics);
  for (int k = 1; k <= kHarmonics; ++k) {
    // Even partials carry the firing pulses; the random spread keeps it from sounding like a saw.
    const float firing = k % 2 == 0 ? 1.6f : 1.0f;
    harmonics[k - 1] = firing * (0.7f + 0.3f * noise.Next()) / k;
  }
  const Wavetable firing(harmonics);

  std::vector<float> out(Samples(kLength));
  std::vector<float> exhaust(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float lope = 1 + 0.25f * Sine(kLopeHz * t);
    out[i] = firing(kFiringHz * t) * lope + 0.35f * Sine(kLopeHz * t + 0.25);
    // Exhaust hiss pulses with each firing.
    const float pulse = 0.5f + 0.5f * Sine(kFiringHz * t);
    exhaust[i] = noise.Next() * pulse * pulse;
  }
  LowPass(exhaust, 1500, true);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += 0.8f * exhaust[i];
  Normalise(out, 0.7f);
  return MakeClip("engine", std::move(out));
}

}  // namespace ringroad
