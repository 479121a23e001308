#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// The game's one sound service: background music that plays on across scene loads, and short
// effect clips on a dedicated source.
class SoundManager : public Component {
  RINGROAD_CLASS(SoundManager)

 public:
  static void Reflect(ClassBuilder<SoundManager>& reg);

  // The living sound manager; the first one made stays for the run.
  static Ref<SoundManager> instance;

  Ref<AudioSource> bgAudioSource;
  Ref<AudioSource> bgAudioSource1;
  Ref<AudioSource> soundsAudioSource;
  std::shared_ptr<const AudioClip> buttonClickClip;
  std::shared_ptr<const AudioClip> bipClip;
  std::shared_ptr<const AudioClip> beepClip;
  int i = 0;  // the music track chosen at creation

  void Awake() override;
  void PlayOneShotClip(std::shared_ptr<const AudioClip> clip);
  void SetSoundFx(float volume);
  void SetMusicFx(float volume);
};

}  // namespace ringroad
