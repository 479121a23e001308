/*
 * Keeps a single sound manager alive across scenes and plays music and effects through the sources
 * assigned to it. Awake settles which copy survives before anything is played; other code then
 * reaches the survivor through the static instance. Playback and volume calls do nothing when
 * their source is unset.
 */
#include "services/SoundManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Random.h"

namespace ringroad {

Ref<SoundManager> SoundManager::instance;

void SoundManager::Reflect(ClassBuilder<SoundManager>& reg) {
  reg.StaticField("instance", &SoundManager::instance);
  reg.Field("bgAudioSource", &SoundManager::bgAudioSource);
  reg.Field("bgAudioSource1", &SoundManager::bgAudioSource1);
  reg.Field("soundsAudioSource", &SoundManager::soundsAudioSource);
  reg.Field("buttonClickClip", &SoundManager::buttonClickClip);
  reg.Field("bipClip", &SoundManager::bipClip);
  reg.Field("beepClip", &SoundManager::beepClip);
  reg.Field("i", &SoundManager::i);
  reg.Method("PlayOneShotClip", &SoundManager::PlayOneShotClip);
  reg.Method("SetSoundFx", &SoundManager::SetSoundFx);
  reg.Method("SetMusicFx", &SoundManager::SetMusicFx);
}

void SoundManager::Awake() {
  // Track 1 is bgAudioSource1; any other value picks bgAudioSource.
  i = Random::Range(0, 2);
  // A second copy goes before its track starts, so the first one's music plays on unbroken.
  if (instance.alive() && instance.Get() != this) {
    Destroy(&gameObject());
    return;
  }
  // Reached only by the surviving copy, so a duplicate never replaces the instance or outlives its
  // scene.
  instance = this;
  if (Ref<AudioSource> track = i == 1 ? bgAudioSource1 : bgAudioSource; track) track->Play();
  DontDestroyOnLoad(&gameObject());
}

void SoundManager::PlayOneShotClip(std::shared_ptr<const AudioClip> clip) {
  // An unassigned clip is silently skipped, so callers may pass a clip field without checking it.
  if (soundsAudioSource && clip) soundsAudioSource->PlayOneShot(std::move(clip));
}

void SoundManager::SetSoundFx(float volume) {
  if (soundsAudioSource) soundsAudioSource->SetVolume(volume);
}

void SoundManager::SetMusicFx(float volume) {
  if (bgAudioSource) bgAudioSource->SetVolume(volume);
}

}  // namespace ringroad
