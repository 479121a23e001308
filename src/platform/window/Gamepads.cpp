/*
 * Opens controllers as they arrive, closes them as they leave and turns their buttons and axes
 * into Input's own. The open_ map follows both, and its size is the count Input is told. Events
 * from different pads are queued without saying which pad sent them, so all of them act as one.
 */
#include "platform/window/Gamepads.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace ringroad {
namespace {

// As a share of the full travel, from 0 to 1.
constexpr float kStickDeadZone = 0.15f;

// A button outside this list gives nullopt, and Translate then queues nothing for it.
std::optional<GamepadButton> ButtonFor(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::A;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::B;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DPadRight;
    default:
      return std::nullopt;
  }
}

std::optional<GamepadAxis> AxisFor(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return std::nullopt;
  }
}

// Worn sticks rest a little off centre; the dead zone keeps a vehicle from creeping.
float AxisValue(Sint16 raw) {
  // Sint16 reaches one further below zero than above, so each side has its own divisor and both
  // ends come to exactly 1 in size.
  const float value = raw < 0 ? raw / 32768.0f : raw / 32767.0f;
  if (std::abs(value) < kStickDeadZone) return 0;
  const float sign = value < 0 ? -1.0f : 1.0f;
  // Stretches what is left back over 0 to 1, so the value grows from 0 at the edge of the zone
  // instead of jumping: 0.15 gives 0, 0.575 gives 0.5 and 1 gives 1.
  return sign * (std::abs(value) - kStickDeadZone) / (1 - kStickDeadZone);
}

}  // namespace

Gamepads::Gamepads() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Info(std::string("gamepads: unavailable: ") + SDL_GetError());
  }
}

Gamepads::~Gamepads() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // On arrival SDL sends a device index in which; on removal it sends the instance id, the key
      // of open_.
      Open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (auto button = ButtonFor(event.cbutton.button)) {
        Input::QueueGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
      }
      // True even for an unmapped button, as the event was still a controller's and the window's
      // pump then passes over it.
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (auto axis = AxisFor(event.caxis.axis)) {
        Input::QueueGamepadAxis(*axis, AxisValue(event.caxis.value));
      }
      return true;
    default:
      return false;
  }
}

void Gamepads::Open(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts opens of the same controller, so a second arrival is closed once to give back the
  // extra count while the first handle stays good.
  if (!open_.emplace(id, controller).second) {
    SDL_GameControllerClose(controller);
    return;
  }
  Input::SetGamepadCount(static_cast<int>(open_.size()));
  const char* name = SDL_GameControllerName(controller);
  // SDL may have no name for the pad, and a std::string must not be built from null.
  Log::Info(std::string("gamepads: connected ") + (name ? name : "a controller"));
}

void Gamepads::Close(int instanceId) {
  auto it = open_.find(instanceId);
  // A pad that was not opened here leaves the count and the log alone.
  if (it == open_.end()) return;
  SDL_GameControllerClose(it->second);
  open_.erase(it);
  Input::SetGamepadCount(static_cast<int>(open_.size()));
  Log::Info("gamepads: disconnected");
}

}  // namespace ringroad
