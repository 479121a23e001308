#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// Starts the ads SDK and offers class-wide shortcuts to the mediator, for controls and code
// that should not care whether the mediator exists.
class AdMob_Vantor : public Component {
  RINGROAD_CLASS(AdMob_Vantor)

 public:
  static void Reflect(ClassBuilder<AdMob_Vantor>& reg);

  void Awake() override;

  static void ShowInterstitial();
  static void ShowBanner();
  static void HideBanner();
  static void DestroyBanner();
  static void ShowRectBanner();
  static void HideRectBanner();
  static void ShowRewardedAdmob();
};

}  // namespace ringroad
