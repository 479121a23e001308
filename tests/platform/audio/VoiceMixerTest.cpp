/*
 * Feeds hand-made MixFrames to a VoiceMixer and checks the samples that come out. Take hands over
 * the wanted voices and Mix then renders a number of frames, so each test alternates the two.
 * Voices are matched by id from one Take to the next: a known id plays on from its own position, a
 * new one starts at its start time, and a missing one fades out. Clips and mixer share one rate,
 * so at pitch 1 each output frame uses up one clip sample and results can be worked out by hand.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ringroad {
namespace {

constexpr int kRate = 48000;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples) {
  return std::make_shared<AudioClip>("test", kRate, std::move(samples));
}

std::shared_ptr<const AudioClip> Constant(float value, int frames) {
  return Clip(std::vector<float>(frames, value));
}

// The zero after the clip is the start time in seconds; a test that wants to begin elsewhere
// changes it afterwards.
MixVoice Voice(std::uint64_t id, std::shared_ptr<const AudioClip> clip, float volume = 1,
               float pitch = 1, bool loop = false) {
  return {id, std::move(clip), 0, volume, pitch, loop};
}

// The left channel of `frames` mixed frames, after checking the right one matches it.
std::vector<float> Mix(VoiceMixer& mixer, int frames) {
  // The buffer starts at -9, outside the range of mixed sound, so a sample that Mix failed to
  // write or merely added to would show up.
  std::vector<float> out(VoiceMixer::kChannels * frames, -9.0f);
  mixer.Mix(out.data(), frames);
  std::vector<float> left(frames);
  for (int n = 0; n < frames; ++n) {
    EXPECT_EQ(out[2 * n], out[2 * n + 1]) << "mono clips sound the same on both sides";
    left[n] = out[2 * n];
  }
  return left;
}

TEST(VoiceMixerTest, VolumeAndMasterVolumeScaleEverySample) {
  struct Case {
    float volume;
    float master;
    float expected;
  };
  const Case cases[] = {{1, 1, 0.5f}, {0.5f, 1, 0.25f}, {1, 0.5f, 0.25f}, {1, 0, 0}, {0, 1, 0}};
  for (const Case& c : cases) {
    // A new mixer for each case is needed because id 1 is used again, and a mixer that knew it
    // would carry on with the old voice.
    VoiceMixer mixer(kRate);
    const MixFrame frame{c.master, {Voice(1, Constant(0.5f, 64), c.volume)}};
    mixer.Take(frame);
    for (float sample : Mix(mixer, 64)) {
      ASSERT_FLOAT_EQ(sample, c.expected) << "volume " << c.volume << ", master " << c.master;
    }
  }
}

TEST(VoiceMixerTest, PitchResamplesWithLinearInterpolation) {
  std::vector<float> ramp(100);
  // The ramp starts at 0.01 rather than 0, so none of its samples is silent and the first exact
  // zero in the output marks the end of the clip.
  for (int i = 0; i < 100; ++i) ramp[i] = 0.01f * (i + 1);
  struct Case {
    float pitch;
    int frames;  // until the clip has played out
  };
  // The clip lasts 100 / |pitch| frames, so 0.5 gives 200. Pitch -2 must sound just like 2, played
  // forwards from the first sample.
  for (const Case& c : {Case{1, 100}, Case{2, 50}, Case{0.5f, 200}, Case{-2, 50}}) {
    VoiceMixer mixer(kRate);
    const MixFrame frame{1, {Voice(1, Clip(ramp), 1, c.pitch)}};
    mixer.Take(frame);
    const std::vector<float> out = Mix(mixer, 300);
    EXPECT_NE(out[c.frames - 1], 0) << "pitch " << c.pitch;
    EXPECT_EQ(out[c.frames], 0) << "pitch " << c.pitch;
    EXPECT_EQ(mixer.playingVoices(), 0);
    for (int n = 0; n < c.frames; n += 7) {
      const double at = n * static_cast<double>(std::fabs(c.pitch));
      const int i = static_cast<int>(at);
      // Past the last sample the blend goes towards 0. Worked example at pitch 0.5: frame 7 lies
      // at 3.5, halfway between 0.04 and 0.05, giving 0.045; frame 199 lies at 99.5, giving half
      // of 1.0.
      const float next = i + 1 < 100 ? ramp[i + 1] : 0.0f;
      ASSERT_NEAR(out[n], ramp[i] + (next - ramp[i]) * (at - i), 1e-6) << "pitch " << c.pitch;
    }
  }
}

TEST(VoiceMixerTest, OverlappingOneShotsSumAndTheSumIsClamped) {
  VoiceMixer mixer(kRate);
  const MixFrame first{1, {Voice(1, Constant(0.3f, 100))}};
  mixer.Take(first);
  // This uses up 40 of voice 1's 100 frames, so in the next mix it has 60 left and ends after
  // index 59.
  Mix(mixer, 40);
  const MixFrame second{1, {Voice(1, Constant(0.3f, 100)), Voice(2, Constant(0.2f, 100))}};
  mixer.Take(second);
  const std::vector<float> out = Mix(mixer, 120);
  EXPECT_FLOAT_EQ(out[0], 0.5f) << "the first one-shot goes on where it was";
  EXPECT_FLOAT_EQ(out[59], 0.5f);
  EXPECT_FLOAT_EQ(out[60], 0.2f) << "the first one-shot has ended after its 100 frames";
  EXPECT_FLOAT_EQ(out[99], 0.2f);
  EXPECT_FLOAT_EQ(out[100], 0);

  // At every frame the four voices add up to 0.8 - 0.8 + 0.8 + 0.8 = 1.6, which is above full
  // scale. Voices 1 and 2 have already ended, so they add nothing here.
  const MixFrame loud{1,
                      {Voice(3, Constant(0.8f, 10)), Voice(4, Constant(-0.8f, 10)),
                       Voice(5, Constant(0.8f, 10)), Voice(6, Constant(0.8f, 10))}};
  mixer.Take(loud);
  EXPECT_FLOAT_EQ(Mix(mixer, 10)[0], 1.0f) << "1.6 is clamped";
}

TEST(VoiceMixerTest, AVoiceThatDoesNotLoopStopsAtItsEndAndALoopingOneWraps) {
  const auto clip = Clip({0.1f, 0.2f, 0.3f, 0.4f});
  struct Case {
    bool loop;
    double start;  // in samples
    std::vector<float> expected;
    int playing;
  };
  const Case cases[] = {
      {false, 0, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0, 0, 0, 0, 0}, 0},
      {true, 0, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}, 1},
      {true, 2, {0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f}, 1},
      {false, 2, {0.3f, 0.4f, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    VoiceMixer mixer(kRate);
    MixVoice voice = Voice(1, clip, 1, 1, c.loop);
    // The start is given in seconds, so sample 2 becomes 2 / 48000.
    voice.start = c.start / kRate;
    const MixFrame frame{1, {voice}};
    mixer.Take(frame);
    const std::vector<float> out = Mix(mixer, 10);
    for (int n = 0; n < 10; ++n) {
      EXPECT_FLOAT_EQ(out[n], c.expected[n]) << "loop " << c.loop << ", start " << c.start;
    }
    EXPECT_EQ(mixer.playingVoices(), c.playing);
    mixer.Take(frame);
    // Ten samples have gone by since the start: a loop from 0 is at 10 % 4 = 2, which is 0.3, and
    // one from 2 is at 12 % 4 = 0, which is 0.1.
    const float next = c.loop ? clip->samples()[(static_cast<int>(c.start) + 10) % 4] : 0.0f;
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], next)
        << "the next frame neither restarts a voice nor brings back one that ended";
  }
}

TEST(VoiceMixerTest, AVoiceGoneFromTheFrameFadesOutOverOneBuffer) {
  VoiceMixer mixer(kRate);
  // The voice loops, so the silence checked later can only come from its removal and not from its
  // 10 samples running out.
  const MixFrame playing{1, {Voice(1, Constant(0.5f, 10), 1, 1, true)}};
  mixer.Take(playing);
  Mix(mixer, 32);
  // A frame without voices withdraws voice 1, yet the mixer must keep the voice for one more Mix,
  // because cutting it off at 0.5 would be heard as a click.
  mixer.Take(MixFrame{});
  const std::vector<float> fade = Mix(mixer, 32);
  EXPECT_GT(fade[0], 0.45f);
  // A strict fall from sample to sample rules out both a sudden cut and a level that holds before
  // dropping.
  for (int n = 1; n < 32; ++n) EXPECT_LT(fade[n], fade[n - 1]);
  EXPECT_NEAR(fade[31], 0, 1e-6);
  EXPECT_EQ(mixer.playingVoices(), 0);
  EXPECT_EQ(Mix(mixer, 32), std::vector<float>(32, 0));
}

}  // namespace
}  // namespace ringroad
