/*
 * Checks that one sound manager lives through scene loads and that its effects can overlap. Both
 * scenes build a manager of their own, so a load brings in a duplicate that has to go while the
 * first plays on.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace ringroad {
namespace {

// A scene holding a sound manager with its two tracks and effects source.
SceneRecipe SceneWithSoundManager(std::string name) {
  return {std::move(name), {}, [] {
            GameObject* object = GameObject::Create("Sound Manager");
            auto track = [&](const char* child) {
              auto* source = GameObject::Create(child, object)->AddComponent<AudioSource>();
              // Nothing starts by itself, so a track that plays was started by the manager.
              source->playOnAwake = false;
              source->loop = true;
              source->clip = ClipLibrary::Get("music_menu");
              return source;
            };
            auto* sounds = object->AddComponent<SoundManager>();
            sounds->bgAudioSource = track("Music A");
            sounds->bgAudioSource1 = track("Music B");
            sounds->soundsAudioSource = track("Effects");
            sounds->buttonClickClip = ClipLibrary::Get("click");
          }};
}

TEST(SoundManager, TheFirstOneKeepsItsMusicAcrossLoads) {
  Engine engine;
  SceneManager::AddToBuild(SceneWithSoundManager("A"));
  SceneManager::AddToBuild(SceneWithSoundManager("B"));
  SceneManager::LoadScene(0);
  engine.Frame(1.0f / 60);
  SoundManager* first = SoundManager::instance.Get();
  ASSERT_NE(first, nullptr);
  // The manager plays one of its two tracks; `i` tells which, and the test follows that one
  // through the loads.
  AudioSource* playing = first->i == 1 ? first->bgAudioSource1.Get() : first->bgAudioSource.Get();
  EXPECT_TRUE(playing->isPlaying());
  const double position = playing->time();
  for (int load = 0; load < 3; ++load) {
    // Loads scenes 1, 0 and 1, so the load that returns to the first scene is covered as well.
    SceneManager::LoadScene(load % 2 == 0 ? 1 : 0);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(SoundManager::instance.Get(), first);
    // After two frames the newcomer must be gone, not merely passed over as the instance.
    EXPECT_EQ(engine.CountComponentsOfClass(ClassRegistry::Instance().Ensure<SoundManager>()), 1);
    EXPECT_TRUE(playing->isPlaying());
    // Measured against the position before the first load: the track may not jump back behind it.
    EXPECT_GE(playing->time(), position);
  }
}

TEST(SoundManager, OneShotsOverlap) {
  Engine engine;
  SceneManager::AddToBuild(SceneWithSoundManager("A"));
  SceneManager::LoadScene(0);
  engine.Frame(1.0f / 60);
  SoundManager& sounds = *SoundManager::instance;
  sounds.PlayOneShotClip(sounds.buttonClickClip);
  // No frame runs between the two calls, so the first click is still sounding; the second must be
  // added to it and not replace it.
  sounds.PlayOneShotClip(sounds.buttonClickClip);
  EXPECT_EQ(sounds.soundsAudioSource->oneShots().size(), 2u);
}

}  // namespace
}  // namespace ringroad
