#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Gamepad.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace ringroad {

// Keys and touches as the game reads them during a frame. The window layer and the console queue
// events; BeginFrame applies them, so a frame sees one consistent state. Positions are window
// pixels from the bottom-left corner. The mouse is finger 0 while its button is held.
class Input {
 public:
  static constexpr int kMouseFingerId = 0;

  static bool GetKey(KeyCode key);
  // The key went down (up) during this frame; a press and release within one frame shows both.
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static int touchCount();
  // Touches in the order their fingers went down; throws std::out_of_range past touchCount().
  static Touch GetTouch(int index);
  static glm::vec2 mousePosition();

  // Every connected controller feeds one shared pad: the game has one player. Sticks read -1..1
  // (up is negative on the Y axes, as SDL reports it), triggers 0..1.
  static bool GetGamepadButton(GamepadButton button);
  static bool GetGamepadButtonDown(GamepadButton button);
  static float GetGamepadAxis(GamepadAxis axis);
  static int gamepadCount();

  static void QueueKey(KeyCode key, bool down);
  static void QueueGamepadButton(GamepadButton button, bool down);
  static void QueueGamepadAxis(GamepadAxis axis, float value);
  static void SetGamepadCount(int count);
  static void QueueMouseButton(bool down, glm::vec2 position);
  static void QueueMouseMove(glm::vec2 position);
  static void QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position);

  // Starts a frame: touches that ended last frame are gone, the rest turn stationary, then the
  // queued events apply in order. A finger's events after its Began wait for the next frame, so
  // even a tap within one frame is seen to begin and then to end.
  // While the game is away behind a full-screen ad, what covers it takes the pointer: queued
  // presses leave the queue and the points where they ended are returned as taps, while
  // releases of what was held before stay queued so nothing is left held on return.
  static std::vector<glm::vec2> TakeTapsWhileAway();

  static void BeginFrame();
  static void Reset();
};

}  // namespace ringroad
