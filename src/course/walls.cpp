/*
 * Registers the list of barrier pieces under its field name and does nothing more.
 */
#include "course/walls.h"

#include "platform/core/GameObject.h"

namespace ringroad {

void walls::Reflect(ClassBuilder<walls>& reg) {
  reg.Field("wallbarrier", &walls::wallbarrier);
}

}  // namespace ringroad
