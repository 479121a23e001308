#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/BannerGeometry.h"
#include "platform/ads_sdk/AdTypes.h"
#include "platform/ads_sdk/BannerView.h"
#include "platform/core/Component.h"

namespace ringroad {

// Owns one banner view of one ad unit; the mediator sets its unit, size and position, enables
// it, and shows or hides the view. A view is always loaded hidden.
class AdMob_BannerHandler : public Component {
  RINGROAD_CLASS(AdMob_BannerHandler)

 public:
  static void Reflect(ClassBuilder<AdMob_BannerHandler>& reg);

  std::string bannerID;
  std::unique_ptr<BannerView> bannerView;
  BannerSize m_bannerSize = BannerSize::Banner;
  BannerPosition m_bannerPosition = BannerPosition::Bottom;
  AdPosition adPosition = AdPosition::Top;
  std::optional<AdSize> adSize;
  bool dontDestroyOnLoad = false;
  bool isLoaded = false;
  bool notLoadDuetoEcpm = false;

  void Start() override;

  void RequestBanner();
  bool isBannerAvailable() const { return isLoaded; }
  void bannerShow();
  void bannerHide();
  void DestroyBanner();

  void HandleAdLoaded();
  void HandleAdFailedToLoad(const AdError& error);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdClosing();
  void HandleAdLeftApplication();

 private:
  bool checkIfAdsNotRemoved() const;
};

}  // namespace ringroad
