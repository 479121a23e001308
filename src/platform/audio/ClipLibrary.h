#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ringroad {

// Every sound of the game by name: "click", "beep_low", "beep_high", "coin", "thud", "crash",
// "engine", "music_menu", "music_race". All are synthesised together on first use; call Load at
// start so no frame pays for it.
class ClipLibrary {
 public:
  static void Load();
  // Empty for a name the library does not have.
  static std::shared_ptr<const AudioClip> Get(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace ringroad
