#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include <glm/common.hpp>

namespace ringroad {
namespace {

glm::vec2 screen = CanvasScaler::kReferenceResolution;

}  // namespace

glm::vec2 CanvasScaler::screenSize() {
  return screen;
}

void CanvasScaler::SetScreenSize(glm::vec2 windowPixels) {
  screen = glm::max(windowPixels, 1.0f);
}

float CanvasScaler::scaleFactor() {
  // Blending the two ratios in log space keeps doubling width and halving height neutral.
  const glm::vec2 ratio = screen / kReferenceResolution;
  return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), kMatchWidthOrHeight));
}

glm::vec2 CanvasScaler::canvasSize() {
  return screen / scaleFactor();
}

glm::vec2 CanvasScaler::ScreenToCanvas(glm::vec2 windowPoint) {
  return windowPoint / scaleFactor();
}

}  // namespace ringroad
