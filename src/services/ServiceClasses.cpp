#include "services/ServiceClasses.h"

#include "platform/core/GameObject.h"
#include "services/SoundManager.h"

namespace ringroad {

void RegisterServiceClasses() {
  ClassRegistry::Instance().Ensure<SoundManager>();
}

}  // namespace ringroad
