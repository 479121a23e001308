/*
 * Ties the engine's input step to Input::BeginFrame, holding no state itself.
 */
#include "platform/input/InputSystem.h"

#include "platform/input/Input.h"

namespace ringroad {

void InputSystem::PollInput() {
  Input::BeginFrame();
}

}  // namespace ringroad
