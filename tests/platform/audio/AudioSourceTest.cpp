/*
 * Drives one AudioSource through whole engine frames and checks when its main clip and its
 * one-shots start, advance and end. The fixture owns the engine and adds a source with no clip; a
 * test assigns a clip, calls Play and then steps frames, since playback time moves on with the
 * frames. The main clip answers to isPlaying and time, while one-shots sit in a list of their own,
 * and Stop or deactivating the object ends both. The last test reaches the same state through
 * reflected names.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/time/Time.h"

namespace ringroad {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary, so clip ends fall on frame boundaries

std::shared_ptr<const AudioClip> Clip(double seconds) {
  constexpr int kRate = 8000;
  // The samples are all zero because these tests look at length alone: 0.5 s at 8000 Hz gives 4000
  // samples.
  return std::make_shared<AudioClip>("tone", kRate,
                                     std::vector<float>(static_cast<std::size_t>(seconds * kRate)));
}

class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { source = GameObject::Create("Speaker")->AddComponent<AudioSource>(); }

  // Frames until the source stops playing, at most `limit`.
  int FramesUntilSilent(int limit) {
    int frames = 0;
    // A source that never started gives 0 frames, and a result equal to limit may mean it is still
    // playing.
    while (source->isPlaying() && frames < limit) {
      engine.Frame(kFrame);
      ++frames;
    }
    return frames;
  }

  Engine engine;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayAndStopSwitchTheMainClip) {
  EXPECT_FALSE(source->isPlaying()) << "playOnAwake without a clip plays nothing";
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  source->clip = Clip(2);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  engine.Frame(kFrame);
  EXPECT_DOUBLE_EQ(source->time(), kFrame);
  source->Play();
  EXPECT_DOUBLE_EQ(source->time(), 0) << "Play starts again from the beginning";
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  engine.Frame(kFrame);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLengthOverPitchOfRealTime) {
  struct EndCase {
    double length;
    float pitch;
    int frames;
  };
  // Frames are length / |pitch| / 0.125, rounded up: 0.5 s at pitch 2 lasts 0.25 s, so 2 frames;
  // at pitch -1 it takes the same 4 frames as at 1; 0.1 s ends inside its first frame.
  const EndCase cases[] = {{0.5, 1, 4}, {0.5, 2, 2}, {0.5, 0.5f, 8}, {0.5, -1, 4}, {0.1, 1, 1}};
  for (const EndCase& c : cases) {
    source->clip = Clip(c.length);
    source->pitch = c.pitch;
    source->Play();
    EXPECT_EQ(FramesUntilSilent(100), c.frames) << c.length << " s at pitch " << c.pitch;
  }

  Time::SetTimeScale(0);
  source->clip = Clip(0.5);
  source->pitch = 1;
  source->Play();
  EXPECT_EQ(FramesUntilSilent(100), 4) << "the game clock standing still holds no sound";
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWraps) {
  source->clip = Clip(0.5);
  source->loop = true;
  source->Play();
  for (int i = 0; i < 5; ++i) engine.Frame(kFrame);
  EXPECT_TRUE(source->isPlaying());
  // Five frames make 0.625 s, and taking off one 0.5 s pass leaves 0.125.
  EXPECT_DOUBLE_EQ(source->time(), 0.125);
}

TEST_F(AudioSourceTest, OneShotsLayerOverTheMainClipUntilTheyEnd) {
  source->clip = Clip(2);
  source->Play();
  source->PlayOneShot(Clip(0.25), 0.5f);
  source->PlayOneShot(nullptr);
  ASSERT_EQ(source->oneShots().size(), 1u);
  EXPECT_EQ(source->oneShots()[0].volumeScale, 0.5f);
  engine.Frame(kFrame);
  source->PlayOneShot(Clip(0.25));
  EXPECT_EQ(source->oneShots().size(), 2u);
  // The first one-shot has now had two frames, its full 0.25 s, while the second has had one and
  // has 0.125 s left.
  engine.Frame(kFrame);
  EXPECT_EQ(source->oneShots().size(), 1u) << "the first one-shot has ended";
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(source->oneShots().empty());

  source->PlayOneShot(Clip(1));
  EXPECT_FALSE(source->isPlaying()) << "one-shots are not the main clip";
}

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenDisabled) {
  // Between these two calls the clip and loop flag can be set before the source wakes; the
  // fixture's source had no clip when it was added, so it stayed silent.
  engine.BeginConstruction();
  auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
  music->clip = Clip(10);
  music->loop = true;
  engine.EndConstruction();
  EXPECT_TRUE(music->isPlaying());

  music->PlayOneShot(Clip(1));
  music->gameObject().SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(music->oneShots().empty());
  // With playOnAwake off, silence after reactivation shows that disabling ended the clip rather
  // than pausing it.
  music->playOnAwake = false;
  music->gameObject().SetActive(true);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, ScriptsReachVolumePitchLoopAndPlayingByName) {
  const ClassInfo& info = source->classInfo();
  const FieldInfo* volume = info.FindField("volume");
  ASSERT_NE(volume, nullptr);
  EXPECT_TRUE(volume->set(source, 1.5f));
  EXPECT_EQ(source->volume(), 1.0f);
  // An int literal is accepted for this float field, and set still returns true although the value
  // is clamped to 0.
  EXPECT_TRUE(volume->set(source, -2));
  EXPECT_EQ(source->volume(), 0.0f);
  source->SetVolume(0.4f);
  EXPECT_EQ(*volume->get(source).As<float>(), 0.4f);

  ASSERT_TRUE(info.FindField("pitch")->set(source, 1.25f));
  EXPECT_EQ(source->pitch, 1.25f);
  ASSERT_TRUE(info.FindField("loop")->set(source, true));
  EXPECT_TRUE(source->loop);

  const FieldInfo* playing = info.FindField("isPlaying");
  ASSERT_NE(playing, nullptr);
  // A field without a setter has an empty set function, so callers must test it before calling.
  EXPECT_FALSE(playing->set) << "read-only";
  source->clip = Clip(1);
  CallOperation(info, *info.FindMethod("Play"), source, {});
  EXPECT_EQ(*playing->get(source).As<bool>(), true);
  CallOperation(info, *info.FindMethod("Stop"), source, {});
  EXPECT_EQ(*playing->get(source).As<bool>(), false);
}

}  // namespace
}  // namespace ringroad
