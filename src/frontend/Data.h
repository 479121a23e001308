#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace ringroad {

// Grants the bundles a player buys, and pays a rewarded video to the feature that asked for it,
// found by the reward route the feature set before asking. Lives across scene loads.
class Data : public Component {
  RINGROAD_CLASS(Data)

 public:
  static void Reflect(ClassBuilder<Data>& reg);

  void Start() override;

  static void RewardedAdWatched();

  static void UnlockAllPurchased();
  static void UnlockAllLevelPurchased();
  static void offerUnlockAllLevelPurchased();
  static void RemoveAdsPurchased();
  static void CoinandCarPurchased();
  static void CoinandjeepandtruckPurchased();
  static void Coinsandremoveadsandallvehiclaspurchased();
  static void UnlockEveryThing();
  static void CoinsAddition(int coins);
  static void GoldAddition(int coins);

  using Grant = void (*)();
  // A bundle's grant by its operation's name, or null.
  static Grant GrantNamed(std::string_view name);
};

}  // namespace ringroad
