#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/audio/MixFrame.h"

namespace ringroad {

// The sound of a set of voices, computed on the audio thread: each voice keeps its own playhead
// between frames, is resampled by pitch with linear interpolation, and all are summed, scaled by
// the master volume and clamped. Neither call allocates or locks.
class VoiceMixer {
 public:
  static constexpr int kMaxVoices = 64;
  static constexpr int kChannels = 2;

  explicit VoiceMixer(int sampleRate) : sampleRate_(sampleRate) {}

  // Follows a newly published frame: voices new to the mixer start at their `start`, known ones
  // take the new volume, pitch and loop, and voices missing from it fade out over the next Mix.
  // The frame must stay alive until the next Take, and the one before it until the next Mix ends.
  void Take(const MixFrame& frame);
  // Writes `frames` interleaved stereo samples.
  void Mix(float* out, int frames);

  // Voices still producing sound, fading ones included.
  int playingVoices() const;

 private:
  struct Active {
    std::uint64_t id = 0;
    const float* samples = nullptr;
    std::size_t length = 0;
    double rate = 1;      // clip samples per output sample at pitch 1
    double position = 0;  // in clip samples
    float pitch = 1;
    bool loop = false;
    float gain = 0;  // volume times master volume, reached at the end of the last Mix
    float targetGain = 0;
    bool ended = false;   // a clip that does not loop has played to its end
    bool fading = false;  // gone from the frame: silenced over one Mix, then dropped
  };

  Active Start(const MixVoice& voice) const;
  static void Follow(Active& active, const MixVoice& voice, float master);
  static void MixOne(Active& voice, float* out, int frames);

  int sampleRate_;
  std::array<Active, kMaxVoices> voices_{};
  std::array<Active, kMaxVoices> scratch_{};
  int count_ = 0;
  float master_ = 1;
};

}  // namespace ringroad
