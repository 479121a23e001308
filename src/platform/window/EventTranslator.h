#pragma once

#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

union SDL_Event;

namespace ringroad {

struct WindowEvents;

// Turns SDL's events into Input's: keys by their place on the keyboard, the left mouse button
// as finger 0, touch fingers as 1 and up. Positions become pixels from the bottom-left corner.
class EventTranslator {
 public:
  // windowSize is in SDL's window units, pixelSize in drawable pixels (they differ on HiDPI).
  void Translate(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 pixelSize,
                 WindowEvents& events);

  // While captured (the console is open) key presses reach only the WindowEvents.
  bool keyboardCaptured = false;

 private:
  int FingerFor(std::int64_t sdlFinger);

  std::map<std::int64_t, int> fingers_;  // SDL finger -> Input finger while it touches
};

}  // namespace ringroad
