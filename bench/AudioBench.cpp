#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/SynthEffects.h"
#include "platform/audio/SynthEngine.h"
#include "platform/audio/SynthMusic.h"
#include "platform/audio/VoiceMixer.h"

namespace ringroad {
namespace {

constexpr int kRate = 48000;
constexpr int kFrames = 512;  // one callback of the default device buffer
constexpr int kVoices = 16;

// A busy race: engines at their own revs, music and one-shots, all looping so none drops out.
MixFrame BusyFrame() {
  const char* names[] = {"engine", "music_race", "crash", "coin", "thud", "click"};
  MixFrame frame;
  for (int i = 0; i < kVoices; ++i) {
    frame.voices.push_back({static_cast<std::uint64_t>(i + 1), ClipLibrary::Get(names[i % 6]), 0,
                            0.5f, 0.7f + 0.083f * i, true});
  }
  return frame;
}

void BM_MixCallback16Voices(benchmark::State& state) {
  const MixFrame frame = BusyFrame();
  VoiceMixer mixer(kRate);
  std::vector<float> out(VoiceMixer::kChannels * kFrames);
  for (auto _ : state) {
    // The callback takes a new frame at most once per call; taking one every call is the worst
    // case.
    mixer.Take(frame);
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["voices"] = mixer.playingVoices();
}
BENCHMARK(BM_MixCallback16Voices);

// The baseline: copying one callback's worth of samples into the same buffer.
void BM_CopyCallbackBuffer(benchmark::State& state) {
  std::vector<float> in(VoiceMixer::kChannels * kFrames, 0.25f);
  std::vector<float> out(in.size());
  for (auto _ : state) {
    std::memcpy(out.data(), in.data(), in.size() * sizeof(float));
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyCallbackBuffer);

// Every clip of the game, as made at start.
void BM_SynthesiseAllClips(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(SynthClick());
    benchmark::DoNotOptimize(SynthBeep("beep_low", 523.25));
    benchmark::DoNotOptimize(SynthBeep("beep_high", 1046.5));
    benchmark::DoNotOptimize(SynthCoin());
    benchmark::DoNotOptimize(SynthThud());
    benchmark::DoNotOptimize(SynthCrash());
    benchmark::DoNotOptimize(SynthEngineLoop());
    benchmark::DoNotOptimize(SynthMenuMusic());
    benchmark::DoNotOptimize(SynthRaceMusic());
  }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ringroad
