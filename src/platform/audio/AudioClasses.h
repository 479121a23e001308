#pragma once

namespace ringroad {

// Makes the audio settings the game changes reachable by name: AudioListener.volume.
void RegisterAudioClasses();

}  // namespace ringroad
