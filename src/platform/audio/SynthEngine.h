#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace ringroad {

// The engine's running note as a seamless loop; the vehicle raises its pitch with the revs.
std::shared_ptr<const AudioClip> SynthEngineLoop();

}  // namespace ringroad
