#include "level/LevelClasses.h"

#include "level/GameManager.h"
#include "level/GlobalConstant.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/VehicleController.h"
#include "progress/ProgressKeys.h"

namespace ringroad {

void RegisterLevelClasses() {
  ClassRegistry::Instance().Ensure<GameManager>();
  GlobalConstant::Register();
  // The menu's scene number in the store holds the player's nitro bar still.
  VehicleController::nitroBarShown = [] { return PlayerPrefs::GetInt(kSceneno) != kMenuScene; };
}

}  // namespace ringroad
