#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/EngineSystem.h"
#include "platform/render/Renderer.h"

namespace ringroad {

// Draws each frame at the engine's render step: the 3D world through the renderer, then the
// overlay (the UI) on top, both at the window's current drawable size.
class RenderSystem : public EngineSystem {
 public:
  RenderSystem(Renderer& renderer, std::function<glm::ivec2()> drawableSize);
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void SetOverlay(std::function<void(int width, int height)> overlay);
  void Render() override;
  // The size the last frame was drawn at, never below 1x1.
  glm::ivec2 frameSize() const { return frameSize_; }

  // The system screenshots redraw through: the last one made, while it lives.
  static RenderSystem* current();

 private:
  Renderer& renderer_;
  std::function<glm::ivec2()> drawableSize_;
  std::function<void(int, int)> overlay_;
  glm::ivec2 frameSize_{1, 1};
};

}  // namespace ringroad
