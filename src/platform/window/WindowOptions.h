#pragma once

#include <string>

namespace ringroad {

// How the game's window opens; the defaults suit a desktop.
struct WindowOptions {
  std::string title = "Ringroad";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  bool fullscreen = false;
  bool vsync = true;
};

}  // namespace ringroad
