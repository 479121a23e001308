#include "level/LevelClasses.h"

#include "level/GameManager.h"
#include "level/GlobalConstant.h"
#include "platform/core/GameObject.h"

namespace ringroad {

void RegisterLevelClasses() {
  ClassRegistry::Instance().Ensure<GameManager>();
  GlobalConstant::Register();
}

}  // namespace ringroad
