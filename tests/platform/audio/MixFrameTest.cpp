/*
 * Checks the snapshot that CaptureMixFrame takes of the scene: the master volume plus one voice
 * for each sound that is playing. Sources are set up and stepped by an engine frame, then
 * captured; a second capture into the same MixFrame must replace the earlier voices.
 */
#include "platform/audio/MixFrame.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace ringroad {
namespace {

std::shared_ptr<const AudioClip> Clip() {
  return std::make_shared<AudioClip>("tone", 48000, std::vector<float>(48000, 0.5f));
}

TEST(MixFrameTest, CarriesEveryPlayingVoiceOfTheSceneWithItsSettings) {
  Engine engine;
  auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
  auto* horn = GameObject::Create("Horn")->AddComponent<AudioSource>();
  // This source has no clip and no one-shot, so it must add no voice to the two expected below.
  GameObject::Create("Quiet")->AddComponent<AudioSource>();
  music->clip = Clip();
  music->loop = true;
  music->pitch = 1.5f;
  music->SetVolume(0.5f);
  music->Play();
  const auto shot = Clip();
  horn->PlayOneShot(shot, 0.5f);
  // The source volume is set after the one-shot began and still counts: 0.5 * 0.8 = 0.4.
  horn->SetVolume(0.8f);
  AudioListener::SetVolume(0.25f);
  engine.Frame(0.1f);

  MixFrame frame;
  CaptureMixFrame(frame);
  EXPECT_EQ(frame.masterVolume, 0.25f);
  ASSERT_EQ(frame.voices.size(), 2u);
  // A copy, not a reference, because the next capture refills frame.voices while main.id is still
  // needed for comparison.
  const MixVoice main = frame.voices[0];
  EXPECT_EQ(main.id, music->mainVoice().id);
  EXPECT_EQ(main.clip, music->clip);
  EXPECT_NEAR(main.start, 0.15, 1e-6) << "a tenth of a second at pitch 1.5";
  EXPECT_EQ(main.volume, 0.5f);
  EXPECT_EQ(main.pitch, 1.5f);
  EXPECT_TRUE(main.loop);
  const MixVoice& oneShot = frame.voices[1];
  EXPECT_EQ(oneShot.clip, shot);
  EXPECT_FLOAT_EQ(oneShot.volume, 0.4f);
  EXPECT_FALSE(oneShot.loop);
  EXPECT_GT(oneShot.id, main.id);

  music->mute = true;
  horn->Stop();
  music->Play();
  CaptureMixFrame(frame);
  ASSERT_EQ(frame.voices.size(), 1u);
  EXPECT_EQ(frame.voices[0].volume, 0) << "a muted source plays on, unheard";
  EXPECT_NE(frame.voices[0].id, main.id) << "Play again is a new voice";
  AudioListener::SetVolume(1);
}

}  // namespace
}  // namespace ringroad
