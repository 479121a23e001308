#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ringroad {

// The garage: vehicles one at a time on a carousel with their performance bars, bought with
// coins or a rewarded video, and the one to drive handed on to the level.
class VehicleSelection : public Component {
  RINGROAD_CLASS(VehicleSelection)

 public:
  static void Reflect(ClassBuilder<VehicleSelection>& reg);

  // The carousel's spacing: vehicle N stands this far along x from vehicle N - 1.
  static constexpr float kSpacing = 20;

  std::vector<Ref<GameObject>> vehicles;
  std::vector<int> prices;
  std::vector<float> race;
  std::vector<float> brake;
  std::vector<float> handling;
  Ref<GameObject> selectButton;
  Ref<GameObject> buyButton;
  Ref<GameObject> unlockallnewbtn;
  Ref<GameObject> watchvideoadunlock;
  Ref<GameObject> Selectionpanel;
  Ref<GameObject> watchvideopanelpanel;
  Ref<GameObject> mainPanel;
  Ref<GameObject> modeSelectionPanel;
  Ref<GameObject> notEnoughCashPanel;
  Ref<GameObject> promopanel;
  Ref<GameObject> Loading;
  Ref<Image> raceFillBar;
  Ref<Image> brakeFillBar;
  Ref<Image> handlingFillBar;
  Ref<Text> priceText;
  Ref<Text> coinsText;
  Ref<GameObject> next;
  Ref<GameObject> perivous;
  Ref<GameObject> objpar;

  int currentVehicle = 0;
  int coins = 0;
  std::vector<bool> vehiclesUnlocked;
  Vector3 pos{0.0f};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Next();
  void Previous();
  void SelectVehicle(int i);
  void BuyVehicle();
  void BuyCoinPack1();
  void ShowRewardedAd();
  void watchvideoadtounlock();
  void ShowVehiclesAd();
  void Continue();
  void Continue1();
  void backselection1();
  void Back();
  void Loadingwait();
  void CloseNotEnoughCashPanel();
  void VehiclesPurchased();
  void OpenStore();
  void UnLockAll();
  void RewardUser();
  void BuyVehicleWatchVideoad();
  void UnLockAllDone();

 private:
  bool Owned(int vehicle) const;
  void ShowOwnership();
  void ShowCoins();
  float BarTarget(const std::vector<float>& values) const;
};

}  // namespace ringroad
