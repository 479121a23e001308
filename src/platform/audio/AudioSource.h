#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace ringroad {

// A clip being played and how far along it is, on the real clock.
struct Voice {
  std::shared_ptr<const AudioClip> clip;
  float volumeScale = 1;
  double position = 0;  // seconds into the clip
  double mark = 0;      // the real time up to which position is counted
  // New at every start, so the mixer tells a fresh start from a voice it already plays.
  std::uint64_t id = 0;
};

// A sound emitter on a scene object: one main clip started with Play, and any number of one-shots
// layered over it. Playback advances on the real clock scaled by pitch, as a sound device would,
// so pausing the game clock does not hold sounds. All of this lives on the main thread; the
// mixer is handed a copy of every source's voices and settings once a frame and never reads
// components, so neither side waits on a lock.
class AudioSource : public Component {
  RINGROAD_CLASS(AudioSource)

  static void Reflect(ClassBuilder<AudioSource>& reg);

  std::shared_ptr<const AudioClip> clip;
  float pitch = 1;
  bool loop = false;
  bool playOnAwake = true;  // starts the clip whenever the source becomes enabled
  bool mute = false;        // silences the source without stopping it

  float volume() const { return volume_; }
  // Clamped to 0..1.
  void SetVolume(float volume);

  // The main clip is playing; one-shots do not count.
  bool isPlaying() const { return playing_; }
  // Seconds into the main clip.
  double time() const { return main_.position; }
  // The main clip's voice; its clip is empty when nothing plays.
  const Voice& mainVoice() const { return main_; }
  const std::vector<Voice>& oneShots() const { return oneShots_; }

  // Starts `clip` from its beginning; nothing plays without a clip.
  void Play();
  // Stops the main clip and every one-shot.
  void Stop();
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float volume_ = 1;
  bool playing_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

}  // namespace ringroad
