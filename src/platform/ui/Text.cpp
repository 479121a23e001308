#include "platform/ui/Text.h"

namespace ringroad {

void Text::Reflect(ClassBuilder<Text>& reg) {
  reg.Field("text", &Text::text);
  reg.Field("fontSize", &Text::fontSize);
}

}  // namespace ringroad
