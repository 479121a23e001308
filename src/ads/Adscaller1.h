#pragma once

#include "platform/core/Component.h"

namespace ringroad {

// Ad operations for controls to bind; five seconds after it is enabled it shows the banner.
class Adscaller1 : public Component {
  RINGROAD_CLASS(Adscaller1)

 public:
  static void Reflect(ClassBuilder<Adscaller1>& reg);

  void OnEnable() override;

  void BannerShow();
  void BannerHide();
  void RectBannerShow();
  void RectBannerHide();
  void RewardedShow();
  void InterstitialShow();
};

}  // namespace ringroad
