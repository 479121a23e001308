#pragma once

namespace ringroad {

// Draws the 3D world as the main camera sees it into the current framebuffer. Headless runs
// have none; the window has the OpenGL one.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void RenderFrame(int width, int height) = 0;
};

}  // namespace ringroad
