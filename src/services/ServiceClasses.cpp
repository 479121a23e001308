/*
 * Makes sure the four service components are in the class registry, where each is entered by its
 * type; a new service needs its own line here.
 */
#include "services/ServiceClasses.h"

#include "platform/core/GameObject.h"
#include "services/CheckInternet.h"
#include "services/Settings.h"
#include "services/SoundManager.h"
#include "services/rmanger.h"

namespace ringroad {

void RegisterServiceClasses() {
  ClassRegistry::Instance().Ensure<SoundManager>();
  ClassRegistry::Instance().Ensure<Settings>();
  ClassRegistry::Instance().Ensure<CheckInternet>();
  ClassRegistry::Instance().Ensure<rmanger>();
}

}  // namespace ringroad
