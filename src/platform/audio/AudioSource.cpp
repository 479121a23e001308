/*
 * Tracks how far each sound of a source has played, without producing any sound itself. Play and
 * PlayOneShot start voices at position 0, marked with the present real time; Update moves them on
 * by the time since their mark and drops the ended ones. Disabling the source stops everything.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/time/Time.h"

namespace ringroad {
namespace {

// Brings a voice up to the current real time; false once a voice that does not loop has ended.
bool Advance(Voice& voice, double rate, bool loop) {
  const double now = Time::realtimeSinceStartup;
  voice.position += (now - voice.mark) * rate;
  voice.mark = now;
  const double length = voice.clip->length();
  if (voice.position < length) return true;
  // An empty clip ends even when looping, since fmod by a zero length gives NaN.
  if (!loop || length <= 0) return false;
  // Keeps the overshoot, so a 2 second loop that reached 5.3 goes on from 1.3.
  voice.position = std::fmod(voice.position, length);
  return true;
}

// The first id handed out is 1, which leaves 0 to a Voice that was never started.
std::uint64_t NextVoiceId() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

void AudioSource::Reflect(ClassBuilder<AudioSource>& reg) {
  reg.Property("volume", &AudioSource::volume, &AudioSource::SetVolume);
  reg.Field("clip", &AudioSource::clip);
  reg.Field("playOnAwake", &AudioSource::playOnAwake);
  reg.Field("pitch", &AudioSource::pitch);
  reg.Field("loop", &AudioSource::loop);
  reg.Field("mute", &AudioSource::mute);
  reg.Property("isPlaying", &AudioSource::isPlaying);
  reg.Method("Play", &AudioSource::Play);
  reg.Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
  playing_ = clip != nullptr;
  main_ = Voice{clip, 1, 0, Time::realtimeSinceStartup, NextVoiceId()};
}

void AudioSource::Stop() {
  playing_ = false;
  main_ = Voice{};
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  oneShots_.push_back(
      {std::move(oneShot), volumeScale, 0, Time::realtimeSinceStartup, NextVoiceId()});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Update() {
  // A negative pitch advances a voice as fast as its positive counterpart; at pitch 0 positions
  // stand still.
  const double rate = std::fabs(pitch);
  if (playing_ && !Advance(main_, rate, loop)) {
    playing_ = false;
    main_ = Voice{};
  }
  std::erase_if(oneShots_, [rate](Voice& voice) { return !Advance(voice, rate, false); });
}

}  // namespace ringroad
