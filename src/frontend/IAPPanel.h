#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace ringroad {

// The store: the coin balance, three coin rewards with their counters, the bundles on offer and
// a limited-time countdown that starts again every five minutes.
class IAPPanel : public Component {
  RINGROAD_CLASS(IAPPanel)

 public:
  static void Reflect(ClassBuilder<IAPPanel>& reg);

  static constexpr float kOfferCycleSeconds = 300;

  Ref<Text> coinsText;
  Ref<Text> reward1Text;
  Ref<Text> reward2Text;
  Ref<Text> reward3Text;
  Ref<Text> timerText;
  float totalTime = kOfferCycleSeconds;
  int v2Count = 0;
  int v3Count = 0;
  int currentReward = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void UpdateLevelTimer(float totalSeconds);
  void BuyCoinPack1();
  void BuyCoinPack2();
  void BuyCoinPack3();
  void ShowRewardedAd();
  void RewardUser();
  void Back();
  // The bundles' own operations; their controls buy through a BundleOffer beside them.
  void offerunlockalllevels();
  void RemoveAds();
  void coinsandcar();
  void coinsandjeepandtruck();
  void UnlockAllVehicles();
  void UnlockAllLevels();
  void coinsandremoveadsandallcars();

 private:
  void ShowBalance(int coins);
  void ShowCounters();
};

}  // namespace ringroad
