#pragma once

#include <glm/vec4.hpp>

namespace ringroad {

// The tints a button multiplies into its graphics in each of its states; the defaults are the
// familiar engine ones: a slight dim on hover, a stronger one when pressed, half faded when off.
struct ColorBlock {
  glm::vec4 normalColor{1.0f};
  glm::vec4 highlightedColor{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1.0f};
  glm::vec4 pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1.0f};
  glm::vec4 disabledColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 128 / 255.0f};
  float colorMultiplier = 1;
};

}  // namespace ringroad
