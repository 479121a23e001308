/*
 * Walks the objects of the scene and copies the state of their audio sources into a flat list of
 * voices, together with the master volume, so that whoever reads the frame needs no component.
 */
#include "platform/audio/MixFrame.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"

namespace ringroad {

void CaptureMixFrame(MixFrame& frame) {
  frame.masterVolume = AudioListener::volume();
  frame.voices.clear();
  // Comparing class entries is far cheaper than a dynamic_cast on every component of the scene.
  const ClassInfo& sourceClass = ClassRegistry::Instance().Ensure<AudioSource>();
  for (const auto& object : Engine::Instance().objects()) {
    for (const auto& component : object->components()) {
      if (&component->classInfo() != &sourceClass) continue;
      const auto& source = static_cast<const AudioSource&>(*component);
      // A muted source still sends its voices, at volume 0, so muting does not take them out of
      // the frame.
      const float volume = source.mute ? 0.0f : source.volume();
      if (source.isPlaying()) {
        const Voice& voice = source.mainVoice();
        frame.voices.push_back(
            {voice.id, voice.clip, voice.position, volume, source.pitch, source.loop});
      }
      for (const Voice& shot : source.oneShots()) {
        // One-shots are sent as not looping even if the source loops, matching how
        // AudioSource::Update ends them.
        frame.voices.push_back(
            {shot.id, shot.clip, shot.position, volume * shot.volumeScale, source.pitch, false});
      }
    }
  }
  // Scene order says nothing about start order, so sorting is what puts the voices in order of id.
  std::sort(frame.voices.begin(), frame.voices.end(),
            [](const MixVoice& a, const MixVoice& b) { return a.id < b.id; });
}

}  // namespace ringroad
