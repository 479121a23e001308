#include "platform/anim/AnimClasses.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterAnimClasses() {
  ClassRegistry::Instance().Ensure<Animation>();
}

}  // namespace ringroad
