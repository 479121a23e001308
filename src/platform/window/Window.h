#pragma once

#include <memory>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

#include "platform/window/EventTranslator.h"
#include "platform/window/Gamepads.h"
#include "platform/window/WindowEvents.h"
#include "platform/window/WindowOptions.h"

struct SDL_Window;

namespace ringroad {

// The game's window with its OpenGL 3.3 core context, current on the thread that opened it.
class Window {
 public:
  // The window, or a line telling the player why there is none.
  static std::variant<std::unique_ptr<Window>, std::string> Open(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Hands keys, mouse and touches to Input and reports what happened to the window itself.
  void PumpEvents(WindowEvents& events);
  // Sleeps until something happens or the time is up, then pumps.
  void WaitEvents(WindowEvents& events, int timeoutMilliseconds);
  void SetKeyboardCaptured(bool captured) { translator_.keyboardCaptured = captured; }
  void SwapBuffers();
  // Makes its context current again after another window's took its place on this thread.
  void MakeCurrent();
  // Switches between the windowed size and desktop fullscreen.
  void ToggleFullscreen();
  bool fullscreen() const;
  // Pixels to render into, at least 1x1 so that a minimised window divides by nothing.
  glm::ivec2 drawableSize() const;
  // False when the swap does not wait for the display, so the loop must pace itself.
  bool vsyncActive() const { return vsyncActive_; }

 private:
  Window(SDL_Window* window, void* context, bool vsyncActive);

  SDL_Window* window_;
  void* context_;
  bool vsyncActive_;
  EventTranslator translator_;
  Gamepads gamepads_;
};

}  // namespace ringroad
