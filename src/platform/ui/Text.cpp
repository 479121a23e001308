/*
 * Registers a text's fields by name and keeps its drawn size within limits.
 */
#include "platform/ui/Text.h"

#include <algorithm>

namespace ringroad {

void Text::Reflect(ClassBuilder<Text>& reg) {
  reg.Field("text", &Text::text);
  reg.Property("fontSize", &Text::shownFontSize, &Text::SetFontSize);
  reg.Field("color", &Text::color);
  reg.Field("outline", &Text::outline);
  reg.Field("alignment", &Text::alignment);
}

int Text::shownFontSize() const {
  // Clamped again on reading, since fontSize can be set without SetFontSize: 2000 there is shown
  // as 720.
  return std::clamp(fontSize, kMinFontSize, kMaxFontSize);
}

void Text::SetFontSize(int size) {
  fontSize = std::clamp(size, kMinFontSize, kMaxFontSize);
}

}  // namespace ringroad
