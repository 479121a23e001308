/*
 * Checks the built-in sounds as finished sample data. One table lists the expected clips with
 * their length bounds and whether they loop; the first test walks all of it, and the second picks
 * out the looping rows to examine their seams. The last test calls synth functions directly and
 * compares two renderings.
 */
#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthEffects.h"
#include "platform/audio/SynthEngine.h"
#include "platform/audio/SynthMusic.h"

namespace ringroad {
namespace {

struct Expected {
  const char* name;
  double minSeconds;
  double maxSeconds;
  bool loops;
};

constexpr Expected kClips[] = {
    {"click", 0.01, 0.1, false}, {"beep_low", 0.1, 0.6, false},   {"beep_high", 0.1, 0.6, false},
    {"coin", 0.2, 1.0, false},   {"thud", 0.1, 0.8, false},       {"crash", 0.3, 2.0, false},
    {"engine", 0.2, 2.0, true},  {"music_menu", 3.0, 12.0, true}, {"music_race", 3.0, 12.0, true},
};

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  // NaN has to be replaced before the comparison, because std::max(peak, NaN) returns peak and
  // would hide it; 99 breaks the upper limit of 1.
  for (float s : samples) peak = std::max(peak, std::isfinite(s) ? std::fabs(s) : 99.0f);
  return peak;
}

TEST(ClipLibraryTest, HoldsEveryGameSoundByName) {
  // Comparing the counts catches a clip added to the library without a row in this table.
  EXPECT_EQ(ClipLibrary::Names().size(), std::size(kClips));
  for (const Expected& expected : kClips) {
    const auto clip = ClipLibrary::Get(expected.name);
    ASSERT_NE(clip, nullptr) << expected.name;
    EXPECT_EQ(clip->name(), expected.name);
    EXPECT_GE(clip->length(), expected.minSeconds) << expected.name;
    EXPECT_LE(clip->length(), expected.maxSeconds) << expected.name;
    const float peak = Peak(clip->samples());
    EXPECT_GT(peak, 0.3f) << expected.name;
    EXPECT_LE(peak, 1.0f) << expected.name;
    if (!expected.loops) {
      EXPECT_LT(std::fabs(clip->samples().back()), 1e-3f)
          << expected.name << " ends without a click";
    }
  }
  EXPECT_EQ(ClipLibrary::Get("no such clip"), nullptr);
}

TEST(ClipLibraryTest, LoopsMeetTheirStartWithoutAJump) {
  // A seam shows as a kink: the second difference across it stands out from those around it.
  constexpr long kNear = 480;  // 10 ms either side
  for (const Expected& expected : kClips) {
    if (!expected.loops) continue;
    const std::vector<float>& s = ClipLibrary::Get(expected.name)->samples();
    const long size = static_cast<long>(s.size());
    const auto kink = [&](long i) {
      // Indices wrap both ways, so kink(0) reads samples 0, size - 1 and size - 2, and kink(1)
      // reads 1, 0 and size - 1: the two windows that cross the seam.
      const auto at = [&](long k) { return s[(k % size + size) % size]; };
      return std::fabs(at(i) - 2 * at(i - 1) + at(i - 2));
    };
    float around = 0;
    // Starting at 2 keeps the seam out of the reference value: kink(2) reads samples 2, 1 and 0,
    // and kink(size - 1) ends at the last sample.
    for (long i = 2; i < kNear; ++i) around = std::max({around, kink(i), kink(size - i + 1)});
    EXPECT_LE(std::max(kink(0), kink(1)), around) << expected.name;
  }
}

TEST(ClipLibraryTest, NoiseComesFromFixedSeeds) {
  using Synth = std::shared_ptr<const AudioClip> (*)();
  for (Synth synth : {&SynthClick, &SynthThud, &SynthCrash, &SynthEngineLoop, &SynthRaceMusic}) {
    const auto clip = synth();
    // The two renderings must match sample for sample, so noise may not draw on state that carries
    // over between calls.
    EXPECT_EQ(clip->samples(), synth()->samples()) << clip->name();
  }
}

}  // namespace
}  // namespace ringroad
