/*
 * Enters the front end's component classes, together with the daily rewards and the simulated
 * store, into the shared class registry and sets the callback for a claimed daily reward. One
 * function does all of it, and it has to run before anything looks these classes up in the
 * registry.
 */
#include "frontend/FrontendClasses.h"

#include "frontend/AchievementsManager.h"
#include "frontend/BundleOffer.h"
#include "frontend/Crosspromo.h"
#include "frontend/Data.h"
#include "frontend/IAPPanel.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenu.h"
#include "frontend/PromoAdsRemove.h"
#include "frontend/Sceneswitch.h"
#include "frontend/VehicleSelection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/daily_rewards/DailyRewards.h"
#include "platform/purchases/SimulatedStore.h"

namespace ringroad {

void RegisterFrontendClasses() {
  ClassRegistry& registry = ClassRegistry::Instance();
  registry.Ensure<AchievementsManager>();
  registry.Ensure<BundleOffer>();
  registry.Ensure<Crosspromo>();
  registry.Ensure<promolink>();
  registry.Ensure<Data>();
  registry.Ensure<DailyRewards>();
  registry.Ensure<IAPPanel>();
  registry.Ensure<LevelSelection>();
  registry.Ensure<MainMenu>();
  registry.Ensure<PromoAdsRemove>();
  registry.Ensure<Sceneswitch>();
  registry.Ensure<VehicleSelection>();
  // The simulated store goes in through its own function instead of an Ensure call here.
  SimulatedStore::Register();
  // The game keeps no daily prizes: a claim is only told to the log.
  DailyRewards::onClaimed = [](const std::string& unit, int amount) {
    // onClaimed belongs to the class and not to one object, so this single assignment serves every
    // DailyRewards.
    Log::Info("Daily reward claimed: " + std::to_string(amount) + " " + unit);
  };
}

}  // namespace ringroad
