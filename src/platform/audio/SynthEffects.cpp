/*
 * Renders the one-shot effects sample by sample as sums of decaying sines and noise. Each function
 * builds a mono buffer, shapes its end, normalises it and hands it to MakeClip. Noise seeds are
 * constants, so the order in which random numbers are drawn is part of the sound.
 */
#include "platform/audio/SynthEffects.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synth.h"

namespace ringroad {

using namespace synth;

std::shared_ptr<const AudioClip> SynthClick() {
  std::vector<float> out(Samples(0.04));
  Noise noise(11);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double tone = Sine(1800 * t) * Envelope(t, 0.0005, 0.006);
    // The noise dies four times faster than the tone, 1.5 ms against 6 ms, so it only marks the
    // onset.
    out[i] = static_cast<float>(tone + 0.3 * noise.Next() * Envelope(t, 0, 0.0015));
  }
  FadeOut(out, 0.005);
  // Normalising comes after the fade, so the peak is measured on the finished shape.
  Normalise(out, 0.6f);
  return MakeClip("click", std::move(out));
}

std::shared_ptr<const AudioClip> SynthBeep(std::string name, double hz) {
  constexpr double kLength = 0.3;
  std::vector<float> out(Samples(kLength));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double p = hz * t;
    // Odd partials give the hollow tone of a countdown light.
    const double square = Sine(p) + Sine(3 * p) / 3 + Sine(5 * p) / 5;
    // The smallest term wins: a 4 ms rise, a flat middle, a 40 ms fall. At t = 0.002 and at t =
    // 0.28 the gate is 0.5. It closes the clip by itself, so no FadeOut follows.
    const double gate = std::min({1.0, t / 0.004, (kLength - t) / 0.04});
    out[i] = static_cast<float>(square * gate);
  }
  Normalise(out, 0.5f);
  return MakeClip(std::move(name), std::move(out));
}

std::shared_ptr<const AudioClip> SynthCoin() {
  constexpr double kSecondNote = 0.07;
  std::vector<float> out(Samples(0.6));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const bool second = t >= kSecondNote;
    const double hz = NoteHz(second ? 88 : 83);
    // Restarts the envelope for the second note: at t = 0.08 it is 0.01 s old, while the
    // oscillator still counts from the clip's start.
    const double local = second ? t - kSecondNote : t;
    const double p = hz * t;
    const double bell = Sine(p) + 0.35 * Sine(2 * p) + 0.12 * Sine(3 * p);
    out[i] = static_cast<float>(bell * Envelope(local, 0.001, second ? 0.16 : 0.05));
  }
  FadeOut(out, 0.03);
  Normalise(out, 0.6f);
  return MakeClip("coin", std::move(out));
}

std::shared_ptr<const AudioClip> SynthThud() {
  std::vector<float> out(Samples(0.4));
  std::vector<float> knock(out.size());
  Noise noise(23);
  // Summed step by step because the frequency moves, from 135 Hz at the start towards 45 Hz;
  // multiplying the current frequency by t would give the wrong pitch.
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The body's pitch drops as it settles, which reads as weight.
    phase += (45 + 90 * std::exp(-t / 0.05)) / kRate;
    out[i] = static_cast<float>(Sine(phase) * Envelope(t, 0.002, 0.09));
    knock[i] = static_cast<float>(noise.Next() * Envelope(t, 0, 0.02));
  }
  // Filtered before mixing, so the low-pass dulls the knock and leaves the body alone.
  LowPass(knock, 900, false);
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += 1.5f * knock[i];
  FadeOut(out, 0.03);
  Normalise(out, 0.8f);
  return MakeClip("thud", std::move(out));
}

std::shared_ptr<const AudioClip> SynthCrash() {
  constexpr int kPartials = 8;
  std::vector<float> hiss(Samples(1.0));
  std::vector<float> crunch(hiss.size());
  Noise noise(37);
  for (std::size_t i = 0; i < hiss.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    hiss[i] = static_cast<float>(noise.Next() * Envelope(t, 0.002, 0.22));
    // Hiss and crunch take alternate numbers from one generator, which then also picks the
    // partials below; an extra draw here would retune the metal.
    crunch[i] = static_cast<float>(noise.Next() * Envelope(t, 0.001, 0.08));
  }
  LowPass(crunch, 400, false);
  double hz[kPartials];
  float level[kPartials];
  float fall[kPartials];
  for (int k = 0; k < kPartials; ++k) {
    // Maps -1..1 to 300..3000 Hz; a draw of 0 gives 1650. The fall times below spread over 0.1 to
    // 0.35 s in the same way.
    hz[k] = 300 + 2700 * (0.5 + 0.5 * noise.Next());
    level[k] = 1;
    fall[k] = DecayFactor(0.1 + 0.25 * (0.5 + 0.5 * noise.Next()));
  }
  std::vector<float> out(hiss.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Inharmonic partials are the bent metal in the noise.
    float metal = 0;
    for (int k = 0; k < kPartials; ++k) {
      metal += Sine(hz[k] * t) * level[k];
      // One multiplication a sample replaces an exp() for each partial.
      level[k] *= fall[k];
    }
    out[i] = 0.5f * hiss[i] + 4 * crunch[i] + 0.15f * metal;
  }
  FadeOut(out, 0.05);
  Normalise(out, 0.9f);
  return MakeClip("crash", std::move(out));
}

}  // namespace ringroad
