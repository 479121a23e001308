/*
 * Sorts SDL events into two places: the caller's WindowEvents, for what befell the window and for
 * typing, and the Input queue, for play. Pressed keys can go to both. A finger is given its number
 * when it goes down, keeps it in fingers_ through its moves and hands it back when it lifts, so
 * that order of events matters. WindowEvents is added to and never cleared here.
 */
#include "platform/window/EventTranslator.h"

#include <SDL_events.h>

#include <algorithm>

#include <glm/common.hpp>

#include "platform/input/Input.h"
#include "platform/window/KeyFromScancode.h"
#include "platform/window/WindowEvents.h"

namespace ringroad {
namespace {

// Scales window units to pixels and flips y. In an 800x600 window with 1600x1200 pixels the scale
// is 2, so a click at y 0 gives 1198 and one at y 599 gives 0. The lower limit of 1 keeps a window
// of no size from dividing by zero.
glm::vec2 MousePixel(int x, int y, glm::ivec2 windowSize, glm::ivec2 pixelSize) {
  const glm::vec2 scale = glm::vec2(pixelSize) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
  return {x * scale.x, (windowSize.y - 1 - y) * scale.y};
}

// SDL gives fingers in 0..1 of the window, top-left origin.
glm::vec2 TouchPixel(float x, float y, glm::ivec2 pixelSize) {
  // The extent is the last pixel, not the size: at 1920 wide an x of 1.0 gives 1919, which is
  // still inside.
  const glm::vec2 extent = glm::vec2(glm::max(pixelSize - 1, glm::ivec2(0)));
  return {x * extent.x, (1.0f - y) * extent.y};
}

void TranslateWindowEvent(const SDL_WindowEvent& window, WindowEvents& events) {
  switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      events.focusLost = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      events.focusGained = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      events.resized = true;
      break;
    default:
      break;
  }
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 pixelSize,
                                WindowEvents& events) {
  switch (event.type) {
    case SDL_QUIT:
      events.quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(event.window, events);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key without a KeyCode is dropped from both places.
      if (auto key = KeyFromScancode(event.key.keysym.scancode)) {
        const bool down = event.type == SDL_KEYDOWN;
        // Repeats serve typing only; releases always reach the game so no key stays held.
        if (down) events.keysDown.push_back(*key);
        if (!event.key.repeat && (!keyboardCaptured || !down)) Input::QueueKey(*key, down);
      }
      break;
    case SDL_TEXTINPUT:
      // Appended, so several text events in one pump join up in order.
      events.text += event.text.text;
      break;
    // Touches arrive as fingers too, so the mouse copies SDL makes of them are dropped.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      Input::QueueMouseButton(event.type == SDL_MOUSEBUTTONDOWN,
                              MousePixel(event.button.x, event.button.y, windowSize, pixelSize));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      Input::QueueMouseMove(MousePixel(event.motion.x, event.motion.y, windowSize, pixelSize));
      break;
    case SDL_FINGERDOWN:
      Input::QueueTouch(FingerFor(event.tfinger.fingerId), TouchPhase::Began,
                        TouchPixel(event.tfinger.x, event.tfinger.y, pixelSize));
      break;
    case SDL_FINGERMOTION:
      // Looked up rather than given a number, so a move without a finger down takes no id that
      // nothing would free.
      if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
        Input::QueueTouch(it->second, TouchPhase::Moved,
                          TouchPixel(event.tfinger.x, event.tfinger.y, pixelSize));
      }
      break;
    case SDL_FINGERUP:
      if (auto it = fingers_.find(event.tfinger.fingerId); it != fingers_.end()) {
        // Queued before the erase, which makes the iterator invalid and frees the number for the
        // next finger.
        Input::QueueTouch(it->second, TouchPhase::Ended,
                          TouchPixel(event.tfinger.x, event.tfinger.y, pixelSize));
        fingers_.erase(it);
      }
      break;
    default:
      break;
  }
}

// The lowest number no finger holds, so ids stay small and the mouse keeps 0.
int EventTranslator::FingerFor(std::int64_t sdlFinger) {
  // A second press from a finger already down keeps its number.
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  int id = Input::kMouseFingerId + 1;
  // With 1 and 3 held, the next finger gets 2.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_.emplace(sdlFinger, id);
  return id;
}

}  // namespace ringroad
