#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace ringroad {

// Short sounds of the menus and the race, synthesised from fixed seeds.
std::shared_ptr<const AudioClip> SynthClick();
// A start-light tone at `hz`.
std::shared_ptr<const AudioClip> SynthBeep(std::string name, double hz);
std::shared_ptr<const AudioClip> SynthCoin();
std::shared_ptr<const AudioClip> SynthThud();
std::shared_ptr<const AudioClip> SynthCrash();

}  // namespace ringroad
