#pragma once

#include <memory>
#include <string>

#include "platform/ads_sdk/InterstitialAd.h"
#include "platform/core/Component.h"

namespace ringroad {

// Owns one interstitial of one ad unit, made afresh by every request; closing one starts
// loading the next.
class AdMob_InterstitialHandler : public Component {
  RINGROAD_CLASS(AdMob_InterstitialHandler)

 public:
  static void Reflect(ClassBuilder<AdMob_InterstitialHandler>& reg);

  std::string interstitialID;
  std::unique_ptr<InterstitialAd> interstitial;
  bool dontDestroyOnLoad = false;

  void Start() override;

  void requestInterstitial();
  void ShowInterstitial();
  // An interstitial not made yet is not ready.
  bool IsInterstitialReady() const;

  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const AdError& error);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialClosing();
  void HandleInterstitialLeftApplication();
};

}  // namespace ringroad
