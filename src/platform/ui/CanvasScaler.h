#pragma once

#include <glm/vec2.hpp>

namespace ringroad {

// Scales the UI, laid out against a 1280x720 reference, to the window as engines do when they
// match width and height half and half: the canvas keeps the reference's area on average and
// stretches along the window's longer side.
class CanvasScaler {
 public:
  static constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};
  static constexpr float kMatchWidthOrHeight = 0.5f;

  static glm::vec2 screenSize();
  static void SetScreenSize(glm::vec2 windowPixels);
  // Window pixels per reference pixel.
  static float scaleFactor();
  // The whole canvas in reference pixels; the reference itself when the window has its aspect.
  static glm::vec2 canvasSize();
  static glm::vec2 ScreenToCanvas(glm::vec2 windowPoint);
};

}  // namespace ringroad
