#pragma once

#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace ringroad {

// Game controllers as they are plugged in and out, their buttons and sticks handed to Input.
class Gamepads {
 public:
  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // True when the event was a controller's.
  bool Translate(const SDL_Event& event);

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);
  std::map<int, _SDL_GameController*> open_;  // by SDL instance id
};

}  // namespace ringroad
