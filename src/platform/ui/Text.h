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

  static constexpr int kMinFontSize = 1;
  // A line as tall as the reference screen; text any larger could not be seen whole.
  static constexpr int kMaxFontSize = 720;

  // The size drawn, fontSize brought into kMinFontSize..kMaxFontSize.
  int shownFontSize() const;
  void SetFontSize(int size);

  std::string text;
  int fontSize = 14;  // reference pixels; scenes set it directly, so it is clamped where read
  glm::vec4 color{1.0f};
  bool outline = false;  // a dark rim two reference pixels wide, for text over the world
  TextAnchor alignment = TextAnchor::MiddleCenter;
};

}  // namespace ringroad
