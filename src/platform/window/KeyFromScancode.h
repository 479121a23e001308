#pragma once

#include <optional>

#include "platform/input/KeyCode.h"

namespace ringroad {

// The game's key at an SDL scancode, by position, so WASD stays under the left hand on any layout.
std::optional<KeyCode> KeyFromScancode(int scancode);

}  // namespace ringroad
