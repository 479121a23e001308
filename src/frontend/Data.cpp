/*
 * Carries out what purchases and rewarded videos earn, by writing preferences, adding coins and
 * calling whichever panel or level is present. Purchases arrive by name through GrantNamed, or
 * through the static methods that Reflect registers; a watched video arrives at RewardedAdWatched,
 * which GlobalConstant::watchvideo steers to the right receiver. The grants are built from shared
 * helpers, so a bundle is mostly a sum of smaller ones.
 */
#include "frontend/Data.h"

#include <utility>

#include "frontend/IAPPanel.h"
#include "frontend/LevelSelection.h"
#include "frontend/VehicleSelection.h"
#include "level/GameManager.h"
#include "level/GlobalConstant.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Coins.h"
#include "progress/ProgressKeys.h"

namespace ringroad {
namespace {

constexpr int kGarageVehicles = 29;
// Above the last level index of a mode, so every level of it shows as open.
constexpr int kAllLevelsUnlocked = 20;

// Vehicle numbers run from 0 to 28, so the count has to grow with the garage or a new vehicle
// would be left out of the bundles.
void OwnEveryVehicle() {
  for (int n = 0; n < kGarageVehicles; ++n) PlayerPrefs::SetInt(VehicleKey(n), 1);
}

// The saved count is overwritten, not raised. For mode 0 the new value of 20 also hides the hints
// of handdisable, which show at up to 2 unlocked levels.
void OpenLevelsOfModes(std::initializer_list<int> modes) {
  for (int mode : modes) PlayerPrefs::SetInt(ModeLevelsUnlockedKey(mode), kAllLevelsUnlocked);
}

// The level's completions, when a level is running.
void PayLevel(void (*pay)(GameManager&)) {
  if (GameManager* level = GameManager::instance.Get()) pay(*level);
}

// The member pointer names both the panel type to search for and the method to call on it, so a
// call site passes just the method.
template <class Panel>
void PayPanel(void (Panel::*pay)()) {
  if (Panel* panel = FindObjectOfType<Panel>()) (panel->*pay)();
}

// Reflect and GrantNamed both read this table, so one new row makes a grant reachable either way.
// The names are matched letter for letter against text set in content, so respelling one here
// breaks the offers that use it.
const std::pair<std::string_view, Data::Grant> kGrants[] = {
    {"UnlockAllPurchased", &Data::UnlockAllPurchased},
    {"UnlockAllLevelPurchased", &Data::UnlockAllLevelPurchased},
    {"offerUnlockAllLevelPurchased", &Data::offerUnlockAllLevelPurchased},
    {"RemoveAdsPurchased", &Data::RemoveAdsPurchased},
    {"CoinandCarPurchased", &Data::CoinandCarPurchased},
    {"CoinandjeepandtruckPurchased", &Data::CoinandjeepandtruckPurchased},
    {"Coinsandremoveadsandallvehiclaspurchased", &Data::Coinsandremoveadsandallvehiclaspurchased},
    {"UnlockEveryThing", &Data::UnlockEveryThing},
};

}  // namespace

void Data::Reflect(ClassBuilder<Data>& reg) {
  reg.StaticMethod("RewardedAdWatched", &Data::RewardedAdWatched);
  for (const auto& [name, grant] : kGrants) reg.StaticMethod(std::string(name), grant);
  reg.StaticMethod("CoinsAddition", &Data::CoinsAddition);
  reg.StaticMethod("GoldAddition", &Data::GoldAddition);
}

void Data::Start() {
  // The object outlives scene changes while panels and levels come and go, which is why the
  // helpers look their receivers up at each payment.
  DontDestroyOnLoad(&gameObject());
}

Data::Grant Data::GrantNamed(std::string_view name) {
  for (const auto& [known, grant] : kGrants) {
    if (known == name) return grant;
  }
  // An unknown name gives null, which BundleOffer tests before it opens a purchase.
  return nullptr;
}

// The route has to be set before the video ends, since it is the sole record of what the reward
// was for; an unlisted value pays nothing.
void Data::RewardedAdWatched() {
  // A reward whose panel or level has gone (the player left it) is dropped.
  switch (GlobalConstant::watchvideo) {
    case GlobalConstant::kGarageCoinsRoute:
      PayPanel(&VehicleSelection::RewardUser);
      break;
    case GlobalConstant::kDoubleRewardRoute:
      PayLevel([](GameManager& level) { level.DoubleRewardDone(); });
      break;
    case GlobalConstant::kGarageUnlockRoute:
      PayPanel(&VehicleSelection::BuyVehicleWatchVideoad);
      break;
    case GlobalConstant::kLevelSelectionSkipRoute:
      PayPanel(&LevelSelection::SkipLevelSelectionDone);
      break;
    case GlobalConstant::kSkipLevelRoute:
      PayLevel([](GameManager& level) {
        // win is set before MissionComplete, the same order the finish line follows in moneyadd.
        level.win = true;
        level.MissionComplete();
      });
      break;
    case GlobalConstant::kSkipAfterFailureRoute:
      PayLevel([](GameManager& level) { level.FailSkipLevelDone(); });
      break;
    case GlobalConstant::kStoreRewardRoute:
      PayPanel(&IAPPanel::RewardUser);
      break;
    default:
      break;
  }
}

void Data::UnlockAllPurchased() {
  PlayerPrefs::SetInt(kUnlockAll, 1);
  OwnEveryVehicle();
  // The garage panel is called only when the saved scene number is the menu's; elsewhere the
  // preferences alone carry the purchase.
  if (PlayerPrefs::GetInt(kSceneno) == kMenuScene) PayPanel(&VehicleSelection::UnLockAllDone);
  Log::Info("Unlock All Purchased");
}

void Data::UnlockAllLevelPurchased() {
  PlayerPrefs::SetInt(kUnlockAllLevels, 1);
  OpenLevelsOfModes({0, 2});
  Log::Info("Unlock All Levels Purchased");
}

void Data::offerUnlockAllLevelPurchased() {
  PlayerPrefs::SetInt(kUnlockAllLevels, 1);
  OpenLevelsOfModes({0, 1});
  Log::Info("UnLock All Levels");
}

void Data::RemoveAdsPurchased() {
  PlayerPrefs::SetInt(kRemoveAds, 1);
  PlayerPrefs::Save();
  Log::Info("Remove Ads Purchased");
}

void Data::CoinandCarPurchased() {
  // Vehicle numbers count from 0, as in OwnEveryVehicle. Marking an owned vehicle again changes
  // nothing, while the coins are added at each call.
  PlayerPrefs::SetInt(VehicleKey(5), 1);
  AddCoins(15000);
  Log::Info("One Ccar");
}

void Data::CoinandjeepandtruckPurchased() {
  AddCoins(30000);
  PlayerPrefs::SetInt(VehicleKey(14), 1);
  PlayerPrefs::SetInt(VehicleKey(21), 1);
  Log::Info("Two Cars");
}

void Data::Coinsandremoveadsandallvehiclaspurchased() {
  AddCoins(50000);
  OwnEveryVehicle();
  PlayerPrefs::SetInt(kUnlockAll, 1);
  // Called last so that the Save inside it comes after the coins and vehicles written above.
  RemoveAdsPurchased();
  Log::Info("Remove ads and All Cars");
}

// Joins the vehicle, level and ad grants with 100000 coins and sets kUnlockEverything beside their
// separate flags, so code that tests a single flag sees its part as bought.
void Data::UnlockEveryThing() {
  AddCoins(100000);
  OwnEveryVehicle();
  PlayerPrefs::SetInt(kUnlockAll, 1);
  PlayerPrefs::SetInt(kUnlockAllLevels, 1);
  PlayerPrefs::SetInt(kUnlockEverything, 1);
  OpenLevelsOfModes({0, 1});
  RemoveAdsPurchased();
  Log::Info("UnLock All EveryThing");
}

// Kept for the store's own bookkeeping; they pay nothing.
void Data::CoinsAddition(int) {}
void Data::GoldAddition(int) {}

}  // namespace ringroad
