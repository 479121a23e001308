/*
 * Schedules the destruction of its own object at start, with DestoryTime as the delay in seconds.
 */
#include "course/objectdestory.h"

#include "platform/core/GameObject.h"

namespace ringroad {

void objectdestory::Reflect(ClassBuilder<objectdestory>& reg) {
  reg.Field("DestoryTime", &objectdestory::DestoryTime);
}

void objectdestory::Start() {
  Destroy(&gameObject(), static_cast<float>(DestoryTime));
}

}  // namespace ringroad
