#pragma once

#include <cstddef>

namespace ringroad {

// Buttons and axes of a standard game controller, as SDL names them.
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
};
inline constexpr std::size_t kGamepadButtonCount = 15;

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr std::size_t kGamepadAxisCount = 6;

}  // namespace ringroad
