#include "platform/ui/Text.h"

namespace ringroad {

void Text::Reflect(ClassBuilder<Text>& reg) {
  reg.Field("text", &Text::text);
  reg.Field("fontSize", &Text::fontSize);
  reg.Field("color", &Text::color);
  reg.Field("alignment", &Text::alignment);
}

}  // namespace ringroad
