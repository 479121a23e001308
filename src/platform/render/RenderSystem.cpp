/*
 * Asks for the drawable size anew on each Render and hands world and overlay the same clamped
 * size, so the two agree while the window is being resized.
 */
#include "platform/render/RenderSystem.h"

#include <glm/common.hpp>

namespace ringroad {
namespace {

RenderSystem* latest = nullptr;

}  // namespace

RenderSystem::RenderSystem(Renderer& renderer, std::function<glm::ivec2()> drawableSize)
    : renderer_(renderer), drawableSize_(std::move(drawableSize)) {
  latest = this;
}

RenderSystem::~RenderSystem() {
  // A newer system may have taken over as the latest, and must stay so when an older one ends.
  if (latest == this) latest = nullptr;
}

void RenderSystem::SetOverlay(std::function<void(int, int)> overlay) {
  overlay_ = std::move(overlay);
}

void RenderSystem::Render() {
  frameSize_ = glm::max(drawableSize_(), glm::ivec2(1));
  renderer_.RenderFrame(frameSize_.x, frameSize_.y);
  if (overlay_) overlay_(frameSize_.x, frameSize_.y);
}

RenderSystem* RenderSystem::current() {
  return latest;
}

}  // namespace ringroad
