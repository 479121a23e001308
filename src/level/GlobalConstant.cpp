/*
 * Makes SkipLevel and watchvideo reachable by name through the class registry, as static fields
 * that need no instance.
 */
#include "level/GlobalConstant.h"

#include "platform/core/ClassRegistry.h"

namespace ringroad {

void GlobalConstant::Register() {
  ClassRegistry::Instance().RegisterStatic("GlobalConstant", [](ClassBuilder<void>& reg) {
    reg.StaticField("SkipLevel", &GlobalConstant::SkipLevel);
    reg.StaticField("watchvideo", &GlobalConstant::watchvideo);
  });
}

}  // namespace ringroad
