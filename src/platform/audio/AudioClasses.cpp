/*
 * Registers AudioSource as a full class, and AudioListener as a static one under a literal name,
 * since it has only static members and is no component.
 */
#include "platform/audio/AudioClasses.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterAudioClasses() {
  ClassRegistry::Instance().Ensure<AudioSource>();
  ClassRegistry::Instance().RegisterStatic("AudioListener", [](ClassBuilder<void>& reg) {
    reg.StaticProperty<float>("volume", &AudioListener::volume, &AudioListener::SetVolume);
  });
}

}  // namespace ringroad
