#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ringroad {

// One voice as the audio thread is told about it.
struct MixVoice {
  std::uint64_t id = 0;  // a voice the mixer already plays keeps its own playhead
  std::shared_ptr<const AudioClip> clip;
  double start = 0;  // seconds into the clip where a voice new to the mixer begins
  float volume = 1;  // the source's volume times the one-shot's scale; 0 when muted
  float pitch = 1;
  bool loop = false;
};

// Everything that should sound, published by the main thread once a frame. The frame holds its
// clips, so they outlive every sample the audio thread reads from them.
struct MixFrame {
  float masterVolume = 1;
  std::vector<MixVoice> voices;  // in order of id
};

// Refills `frame`, keeping its storage, with the voices of every playing source in the scene and
// the listener's volume.
void CaptureMixFrame(MixFrame& frame);

}  // namespace ringroad
