#pragma once

#include <string>
#include <vector>

#include "platform/input/KeyCode.h"

namespace ringroad {

// What happened to the window since the last pump; input goes to the Input queue instead. Typed
// text and pressed keys are kept here too, for the console that captures the keyboard.
struct WindowEvents {
  bool quitRequested = false;
  bool focusLost = false;
  bool focusGained = false;
  bool resized = false;
  std::string text;
  std::vector<KeyCode> keysDown;
};

}  // namespace ringroad
