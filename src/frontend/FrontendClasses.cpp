#include "frontend/FrontendClasses.h"

#include "frontend/Data.h"
#include "frontend/QuickStart.h"
#include "frontend/Sceneswitch.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterFrontendClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<Data>();
  registry.Ensure<QuickStart>();
  registry.Ensure<Sceneswitch>();
}

}  // namespace ringroad
