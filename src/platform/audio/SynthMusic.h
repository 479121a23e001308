#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

namespace ringroad {

// Background music as seamless loops of a few bars: a calm one for the menus, a driving one for
// the race.
std::shared_ptr<const AudioClip> SynthMenuMusic();
std::shared_ptr<const AudioClip> SynthRaceMusic();

}  // namespace ringroad
