#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace ringroad {

// Pops up an offer's picture every third time its object is enabled, while the player has not
// bought what it offers.
class PromoAdsRemove : public Component {
  RINGROAD_CLASS(PromoAdsRemove)

 public:
  static void Reflect(ClassBuilder<PromoAdsRemove>& reg);

  Ref<GameObject> promotionalImage;
  bool isRemoveAds = false;
  bool isUnlockAll = false;
  bool isUnlockAllLevels = false;
  int showCount = 3;
  int tempCountForPromotion = 0;

  void OnEnable() override;
  void ClosePromo();
};

}  // namespace ringroad
