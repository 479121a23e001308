#pragma once

#include <memory>
#include <string>

#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/core/Component.h"

namespace ringroad {

// A stand-alone medium rectangle in the top-left corner that controls can request, show and
// hide; the mediator does not use it.
class AdMob_ReactBannerHandler : public Component {
  RINGROAD_CLASS(AdMob_ReactBannerHandler)

 public:
  static void Reflect(ClassBuilder<AdMob_ReactBannerHandler>& reg);

  std::string bannerID;
  std::unique_ptr<BannerView> bannerView;
  AdPosition adPosition = AdPosition::TopLeft;  // declared; requests do not use it
  bool dontDestroyOnLoad = false;
  bool isLoaded = false;
  bool isOpened = false;

  void Start() override;

  void requestBanner();
  void requestBannerAndShow(bool show);
  bool isBannerAvailable() const { return isLoaded; }
  void bannerShow();
  void bannerHide();
  void DestroyBanner();

  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const AdError& error);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleAdLeftApplication();
};

}  // namespace ringroad
