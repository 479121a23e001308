/*
 * Keeps a list of playing voices in step with published frames and sums them into stereo output.
 * Take merges the new frame into the list, setting targets but producing no sound; Mix then
 * advances the playheads and moves each gain to its target. Both lists must be sorted by id, and a
 * voice is recognised between frames by its id alone.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace ringroad {

VoiceMixer::Active VoiceMixer::Start(const MixVoice& voice) const {
  Active active;
  active.id = voice.id;
  active.samples = voice.clip->samples().data();
  active.length = voice.clip->samples().size();
  // A 24000 Hz clip on a 48000 Hz output advances 0.5 clip samples per output sample.
  active.rate = static_cast<double>(voice.clip->sampleRate()) / sampleRate_;
  active.position = std::max(0.0, voice.start * voice.clip->sampleRate());
  // A one-shot starting past its end still takes a slot, so later frames find its id and do not
  // start it again.
  active.ended = active.position >= active.length && !voice.loop;
  Follow(active, voice, master_);
  // A new voice starts at its level at once; its clip carries its own attack.
  active.gain = active.targetGain;
  return active;
}

void VoiceMixer::Follow(Active& active, const MixVoice& voice, float master) {
  // Length and rate stay as Start set them, so an id must keep a clip of the same size and sample
  // rate.
  active.samples = voice.clip->samples().data();
  // A negative pitch plays forwards at the same speed.
  active.pitch = std::fabs(voice.pitch);
  active.loop = voice.loop;
  active.targetGain = voice.volume * master;
  // A voice that returns before its fade was mixed simply carries on.
  active.fading = false;
  if (active.loop && active.length > 0) active.position = std::fmod(active.position, active.length);
}

void VoiceMixer::Take(const MixFrame& frame) {
  master_ = frame.masterVolume;
  // Both lists are ordered by id, so one merge pass pairs them up.
  int next = 0;
  int i = 0;
  std::size_t j = 0;
  while ((i < count_ || j < frame.voices.size()) && next < kMaxVoices) {
    // With old ids 1 and 3 and new ids 3 and 4, voice 1 fades, 3 is followed and 4 starts.
    const bool fromOld =
        j == frame.voices.size() || (i < count_ && voices_[i].id < frame.voices[j].id);
    const bool fromNew =
        i == count_ || (j < frame.voices.size() && frame.voices[j].id < voices_[i].id);
    if (fromOld) {
      Active& gone = voices_[i++];
      // Finished voices leave the list here, once the frame has dropped them too; until then their
      // slot prevents a restart.
      if (gone.ended || gone.fading) continue;
      gone.fading = true;
      gone.targetGain = 0;
      scratch_[next++] = gone;
    } else if (fromNew) {
      const MixVoice& voice = frame.voices[j++];
      if (voice.clip && !voice.clip->samples().empty()) scratch_[next++] = Start(voice);
    } else {
      Active& kept = voices_[i++];
      Follow(kept, frame.voices[j++], master_);
      scratch_[next++] = kept;
    }
  }
  std::swap(voices_, scratch_);
  count_ = next;
}

void VoiceMixer::MixOne(Active& voice, float* out, int frames) {
  const double step = voice.rate * voice.pitch;
  const float* samples = voice.samples;
  const std::size_t length = voice.length;
  const double end = static_cast<double>(length);
  double position = voice.position;
  if (voice.gain == 0 && voice.targetGain == 0) {
    // A silent voice still moves on, so it is in step when it is turned up.
    position += step * frames;
    if (position >= end) {
      voice.ended = !voice.loop;
      // The remainder keeps the overshoot: 103.5 in a loop of 100 continues at 3.5.
      position = voice.loop ? std::fmod(position, end) : end;
    }
    voice.position = position;
    return;
  }
  float gain = voice.gain;
  // Volume changes glide across the buffer instead of stepping, which would click.
  const float glide = (voice.targetGain - voice.gain) / static_cast<float>(frames);
  for (int n = 0; n < frames; ++n) {
    if (position >= end) {
      if (!voice.loop) {
        voice.ended = true;
        break;
      }
      position = std::fmod(position, end);
    }
    const std::size_t at = static_cast<std::size_t>(position);
    const float fraction = static_cast<float>(position - static_cast<double>(at));
    const float a = samples[at];
    // The last sample blends into the first of a loop, or into silence.
    const float b = at + 1 < length ? samples[at + 1] : (voice.loop ? samples[0] : 0.0f);
    // Stepping before use lets the last frame reach the target: from 0 to 1 over four frames gives
    // 0.25, 0.5, 0.75, 1.
    gain += glide;
    const float sample = (a + (b - a) * fraction) * gain;
    out[kChannels * n] += sample;
    out[kChannels * n + 1] += sample;
    position += step;
  }
  voice.position = position;
  // Set exactly, since summed steps carry rounding and the silent path above tests for 0.
  voice.gain = voice.targetGain;
}

void VoiceMixer::Mix(float* out, int frames) {
  // Also protects MixOne's division by frames, and leaves pending fades for the next real Mix.
  if (frames <= 0) return;
  std::fill(out, out + kChannels * frames, 0.0f);
  for (int i = 0; i < count_; ++i) {
    Active& voice = voices_[i];
    if (voice.ended) continue;
    MixOne(voice, out, frames);
    if (voice.fading) voice.ended = true;
  }
  for (int n = 0; n < kChannels * frames; ++n) out[n] = std::clamp(out[n], -1.0f, 1.0f);
}

int VoiceMixer::playingVoices() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.begin() + count_,
                                        [](const Active& v) { return !v.ended; }));
}

}  // namespace ringroad
