#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace ringroad {

// Where the text sits inside its rect.
// clang-format off
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};
RINGROAD_ENUM_NAMES(TextAnchor,
  "UpperLeft", "UpperCenter", "UpperRight",
  "MiddleLeft", "MiddleCenter", "MiddleRight",
  "LowerLeft", "LowerCenter", "LowerRight")
// clang-format on

// Text drawn inside its object's rect, wrapped at blanks to the rect's width.
class Text : public Component {
  RINGROAD_CLASS(Text)

  static void Reflect(ClassBuilder<Text>& reg);

  std::string text;
  int fontSize = 14;  // reference pixels
  glm::vec4 color{1.0f};
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace ringroad
