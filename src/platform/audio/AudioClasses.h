#pragma once

namespace ringroad {

// Makes the audio classes reachable by name: AudioSource, and the setting AudioListener.volume.
void RegisterAudioClasses();

}  // namespace ringroad
