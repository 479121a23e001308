#pragma once

#include "services/SoundManager.h"

namespace ringroad {

// The click every button of the game plays, on the shared sound manager when there is one.
inline void PlayButtonClick() {
  if (SoundManager* sounds = SoundManager::instance.Get()) {
    sounds->PlayOneShotClip(sounds->buttonClickClip);
  }
}

}  // namespace ringroad
