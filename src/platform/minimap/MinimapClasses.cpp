/*
 * Enters the minimap component in the class registry when called.
 */
#include "platform/minimap/MinimapClasses.h"

#include "platform/core/GameObject.h"
#include "platform/minimap/Minimap.h"

namespace ringroad {

void RegisterMinimapClasses() {
  ClassRegistry::Instance().Ensure<Minimap>();
}

}  // namespace ringroad
